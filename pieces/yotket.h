#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// Removes its object 18 seconds of game time after the object's first frame, so that what a level
// leaves behind (a shown burst, a sticker) does not pile up.
class yotket : public eng::Component {
  public:
    static constexpr float kSeconds = 18;

    static void describe(eng::TypeBuilder<yotket>&) {}
    void start() override;
};

} // namespace fn

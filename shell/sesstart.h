#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// Speaks the number its object is named after, shortly after the scene starts, through the sound
// board on "Canvas".
class sesstart : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<sesstart>&) {}
    void start() override;
};

} // namespace fn

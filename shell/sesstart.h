#pragma once
#include "core/Component.h"
#include "core/Registry.h"

namespace fn {

// Speaks the number its object is named after, shortly after the scene starts, through the sound
// board on "Canvas".
class sesstart : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<sesstart>&) {}
    void start() override;
};

} // namespace fn

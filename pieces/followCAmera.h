#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// Keeps its object (a camera) at a fixed horizontal distance from `player`, at its own height and
// depth.
class followCAmera : public eng::Component {
  public:
    eng::ObjectRef player; // the object followed

    static void describe(eng::TypeBuilder<followCAmera>& t) { t.field("player", &followCAmera::player); }
    void start() override;
    void update() override;

    float dif() const { return dif_; }

  private:
    float dif_ = 0; // own x minus the followed object's x at first frame, world units
};

} // namespace fn

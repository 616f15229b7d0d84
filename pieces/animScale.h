#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"

namespace fn {

// Pops its object into view once: from zero size up to 1.7 times its own scale, then back to its
// own scale, and then switches itself off.
class animScale : public eng::Component {
  public:
    float sonzaman = 0.3f;   // seconds of the growing phase, above 0
    float sonzaman2 = 0.07f; // seconds of the settling phase, above 0

    static void describe(eng::TypeBuilder<animScale>& t) {
        t.field("sonzaman", &animScale::sonzaman).field("sonzaman2", &animScale::sonzaman2);
    }
    void start() override;
    void update() override;

  private:
    void setFactor(float f);

    float zaman_ = 0;           // seconds left in the growing phase
    float zaman2_ = 0;          // seconds left in the settling phase
    float sc1_ = 0;             // the factor the growing phase reached
    float artibuyukluk_ = 0.7f; // the overshoot above the own scale
    eng::Vec2 defscale_{1, 1};  // the object's own local scale at its first frame
};

} // namespace fn

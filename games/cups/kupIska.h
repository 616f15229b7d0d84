#pragma once

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// Answers the presses that miss the hanging cup's collider, which is only as wide as the cup's top
// so that the tower stacks: a press on the cup's picture (its child "resim") drops it as a tap on the
// cup does, and a press anywhere else in the world makes the cup wobble with a soft swish, so the
// child sees what to tap.
class kupIska : public eng::Component {
  public:
    float pay = 0.3f;                      // world units around the picture that still count as the cup
    float sallanma = 0.45f;                // seconds the wobble lasts, above 0
    float aci = 12;                        // degrees of the wobble's first swing
    static constexpr float kSwings = 2.5f; // back-and-forth swings in one wobble

    static void describe(eng::TypeBuilder<kupIska>& t) {
        t.field("pay", &kupIska::pay).field("sallanma", &kupIska::sallanma).field("aci", &kupIska::aci);
    }
    void update() override;

    bool wobbling() const { return kalan_ > 0; }

  private:
    bool hanging() const;
    void swing();

    float kalan_ = 0; // seconds of wobble left
};

} // namespace fn

#pragma once
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Registry.h"

namespace fn {

class sayiBul;

// One answer button of the find-the-number quiz. A wrong answer plays the default clip of its label;
// the right one plays the rising effect, a burst at the button and the clip "basari", speaks the
// number 0.6 seconds later and asks the next question five seconds later. Taps on it during those
// five seconds are ignored.
class sayiBulDogrumu : public eng::Component {
  public:
    eng::ObjectRef particle;    // the object of the particle emitter for the burst
    eng::ObjectRef labelObject; // this button's answer label (text label and clip player)
    eng::ObjectRef mscript;     // the object with the quiz and its sound board

    static constexpr float kSpeakAfter = 0.6f; // seconds from the right tap to the spoken number

    static void describe(eng::TypeBuilder<sayiBulDogrumu>& t) {
        t.field("particle", &sayiBulDogrumu::particle)
            .field("labelObject", &sayiBulDogrumu::labelObject)
            .field("mscript", &sayiBulDogrumu::mscript)
            .receivesUi();
    }
    void start() override;
    void update() override;
    void onUiClick(const eng::PointerEvent&) override;

  private:
    sayiBul* quiz() const;
    void burst();

    float defzaman_ = 5;   // seconds from a right answer to the next question
    float zaman_ = 5;      // seconds left before the next question
    bool basladi_ = false; // a right answer on this button is being celebrated
};

} // namespace fn

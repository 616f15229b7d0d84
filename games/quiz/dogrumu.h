#pragma once
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

// One number button of a pick-the-number panel: the right number cheers and, five seconds later,
// hides its panel `pA` and shows the next one `pB`; a wrong number plays the button's default clip.
class dogrumu : public eng::Component {
  public:
    std::vector<eng::ObjectRef> particle; // kept for the scenes; the burst is the child "Particle System"
    eng::ObjectRef pA;                    // the panel to hide: the button's own
    eng::ObjectRef pB;                    // the panel to show next; may be empty
    int sayi = 0;                         // the number on the button, from startpanel

    static constexpr float kSeconds = 5; // from a right tap to the change of panel

    static void describe(eng::TypeBuilder<dogrumu>& t) {
        t.field("particle", &dogrumu::particle)
            .field("pA", &dogrumu::pA)
            .field("pB", &dogrumu::pB)
            .field("sayi", &dogrumu::sayi)
            .receivesUi();
    }
    void update() override;
    void onUiClick(const eng::PointerEvent&) override;

  private:
    void cheer();

    float zaman_ = kSeconds; // seconds left before the change of panel
    bool basla_ = false;     // a right tap happened; the timer runs
    bool gecti_ = false;     // the timer ran out and the panels changed
};

} // namespace fn

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <string>

namespace eng {
class Engine;
}

namespace fn {

class VelmoScript;

// The level menu: loads the levels and the menu, hides the banner in the levels and shows it on the
// way back, and counts the starts of its scene in "sayac" to ask for a full-screen ad at every third.
class bolumSec : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<bolumSec>& t) {
        t.op("yukle1", &bolumSec::yukle1)
            .op("yukle2", &bolumSec::yukle2)
            .op("yukle3", &bolumSec::yukle3)
            .op("yukle4", &bolumSec::yukle4)
            .op("yukle5", &bolumSec::yukle5)
            .op("yukle6", &bolumSec::yukle6)
            .op("yukle7", &bolumSec::yukle7)
            .op("yukle8", &bolumSec::yukle8)
            .op("yukle9", &bolumSec::yukle9)
            .op("yukle10", &bolumSec::yukle10)
            .op("yukle11", &bolumSec::yukle11)
            .op("yukle12", &bolumSec::yukle12)
            .op("anamenu", &bolumSec::anamenu);
    }
    void start() override;

    void yukle1() { yukle(1); }
    void yukle2() { yukle(2); }
    void yukle3() { yukle(3); }
    void yukle4() { yukle(4); }
    void yukle5() { yukle(5); }
    void yukle6() { yukle(6); }
    void yukle7() { yukle(7); }
    void yukle8() { yukle(8); }
    void yukle9() { yukle(9); }
    void yukle10() { yukle(10); }
    void yukle11() { yukle(11); }
    void yukle12() { yukle(12); }
    void anamenu();

    // What the level buttons do, shared with the again button of the end panels: the clock runs
    // again and `scene` loads; once it has loaded, the banner of `ads` (when given) hides. A refused
    // load leaves the banner as it was.
    static void openLevel(eng::Engine& engine, const std::string& scene, VelmoScript* ads);

  private:
    // A start of this scene counted as a visit: every third asks for a full-screen ad.
    void reklamsayac();
    void yukle(int level) { openLevel(engine(), std::to_string(level), ads()); }
    VelmoScript* ads(); // the ad component on `reklam`, or null

    eng::ObjectRef reklam; // "AdManager", found at first frame
};

} // namespace fn

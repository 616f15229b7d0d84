#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// The again button of an end panel: the level starts over as the level menu opens it (the clock
// runs again, the banner stays hidden). Only the menu's starts are visits, so it counts none.
class tekrarOyna : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<tekrarOyna>& t) { t.op("tekrar", &tekrarOyna::tekrar); }
    void tekrar();
};

} // namespace fn

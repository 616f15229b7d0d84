#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// A marker scenes may put on a wrong-answer element: it takes UI clicks and does nothing with them,
// so a click on it stops there.
class yanlis : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<yanlis>& t) { t.receivesUi(); }
};

} // namespace fn

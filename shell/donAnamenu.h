#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// A plain back-to-menu button; leaves the banner as it is.
class donAnamenu : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<donAnamenu>& t) { t.op("donMenu", &donAnamenu::donMenu); }
    void donMenu();
};

} // namespace fn

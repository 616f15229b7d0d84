#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// Moves its object's origin to the pointer (at depth 0) while a UI drag on the object goes on: a UI
// element stays under the finger.
class tasima : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<tasima>& t) { t.receivesUi(); }
    void onDrag(const eng::PointerEvent&) override;
};

} // namespace fn

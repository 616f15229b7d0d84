#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// Writes " pointer basildi " for every UI click on its element.
class dondur2 : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<dondur2>& t) { t.receivesUi(); }
    void onUiClick(const eng::PointerEvent&) override;
};

} // namespace fn

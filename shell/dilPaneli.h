#pragma once
#include "platform/ads/AdService.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <memory>

namespace fn {

// Keeps the menu's language panel whole: while it is open the banner ad is hidden (nothing lies over
// the panel) and the flag of the language chosen so far wears its mark; when it closes, the banner
// it hid comes back.
class dilPaneli : public eng::Component {
  public:
    eng::ObjectRef panel;    // the language panel
    eng::ObjectRef trSecili; // the mark on the Turkish flag
    eng::ObjectRef enSecili; // the mark on the English flag

    static void describe(eng::TypeBuilder<dilPaneli>& t) {
        t.field("panel", &dilPaneli::panel)
            .field("trSecili", &dilPaneli::trSecili)
            .field("enSecili", &dilPaneli::enSecili);
    }
    void lateUpdate() override;

  private:
    std::shared_ptr<eng::BannerAd> hidden_; // the banner this hid
};

} // namespace fn

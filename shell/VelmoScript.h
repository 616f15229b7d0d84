#pragma once
#include "platform/ads/AdService.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <memory>
#include <string>

namespace fn {

// The game's one contact with the ad service: starts it, puts up the banner at first frame, and
// loads a full-screen ad on request, showing it as soon as it has loaded.
class VelmoScript : public eng::Component {
  public:
    VelmoScript();

    std::shared_ptr<eng::BannerAd> bannerView; // the banner of this start of the scene

    static void describe(eng::TypeBuilder<VelmoScript>& t) {
        t.op("RequestBanner", &VelmoScript::RequestBanner)
            .op("RequestInterstitial", &VelmoScript::RequestInterstitial)
            .op("showInterstitial", &VelmoScript::showInterstitial);
    }
    void start() override;

    void RequestBanner();
    void RequestInterstitial();
    void showInterstitial();

  private:
    void showBannerAD();
    eng::AdService* service();

    std::shared_ptr<eng::InterstitialAd> interstitial; // the one requested last
    // The service may finish loading after this scene is gone, and the ad is still shown then: the
    // loaded handler holds this, not the component.
    struct Latest {
        std::weak_ptr<eng::InterstitialAd> ad;
        void showIfLoaded() const;
    };
    std::shared_ptr<Latest> latest_ = std::make_shared<Latest>();

    // Build settings.
    std::string App_ID, Banner_AD_ID, Interstitial_AD_ID;
    std::string testbanner, testinter; // the service's public test units; never requested
};

} // namespace fn

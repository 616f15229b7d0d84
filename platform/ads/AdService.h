#pragma once
// The ad service as the platform offers it. The game asks for banners and full-screen ads; the
// service loads them in the background and reports back on the game's loop.
#include "platform/core/Overlay.h"

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

// An ad request. The game asks for plain ads: no keywords, no test devices, no targeting.
struct AdRequest {};

struct AdSize {
    int width = 320, height = 50; // screen points (pixels at density 1)
};

enum class AdPosition { Top, Bottom };

struct AdEventArgs {
    std::string message; // why loading failed; empty for the other events
};

class BannerAd {
  public:
    virtual ~BannerAd() = default;
    // The banner shows as soon as it has loaded, unless it was hidden; it keeps its state across
    // scene loads until it is hidden or shown again.
    virtual void load(const AdRequest& request) = 0;
    virtual void hide() = 0;
    virtual void show() = 0;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    using Handler = std::function<void(InterstitialAd& sender, const AdEventArgs& args)>;
    // Called on the game's loop. Handlers outlive the scene that set them, so they must not point
    // into it.
    Handler onAdLoaded, onAdFailedToLoad, onAdOpening, onAdClosed, onAdLeavingApplication;

    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Shows the ad if it has loaded; it covers the game until it is closed.
    virtual void show() = 0;
};

class AdService : public Overlay {
  public:
    virtual ~AdService() = default;

    // The game's side. A service without some kind of ad gives null for it.
    virtual void initialize(const std::string& appId) { (void)appId; }
    virtual std::shared_ptr<BannerAd> createBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) {
        (void)unitId, (void)size, (void)position;
        return nullptr;
    }
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) {
        (void)unitId;
        return nullptr;
    }

    // The engine's side is the Overlay's: update (events are delivered from there), coversGame
    // (while a full-screen ad is shown), pointer, and draw (banner and full-screen ad).
    // What the service was asked, in order, and whether the banner is shown (the dump's "ads").
    virtual nlohmann::json record() const = 0;
};

} // namespace eng

#pragma once
#include "platform/ads/AdService.h"
#include "platform/render/DrawList.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;

// The built-in ad service: it stands in for a mobile ad network and shows the game's own pictures.
// Loads take a set time of real seconds; one banner slot; the full-screen ad takes all input until
// its close button is pressed, and a tap on the ad itself goes through a grown-up gate (hold the
// padlock) before it counts as leaving the game.
class HouseAdService : public AdService {
  public:
    struct Settings {
        float loadSeconds = 0.5f;     // real seconds a load takes
        bool failLoads = false;       // every load fails (tests)
        float gateHoldSeconds = 2.0f; // how long a grown-up holds the padlock
    };
    explicit HouseAdService(Engine& engine) : HouseAdService(engine, Settings{}) {}
    HouseAdService(Engine& engine, Settings settings);
    ~HouseAdService() override;

    Settings settings;

    void initialize(const std::string& appId) override;
    std::shared_ptr<BannerAd> createBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;

    void update(float realSeconds) override;
    bool coversGame() const override { return showing_ != nullptr; }
    void pointer(const PointerInput& e) override;
    void draw(DrawList& list) override;
    nlohmann::json record() const override;

    bool bannerShown() const;
    bool gateOpen() const { return gate_; }
    // Window pixels of what a finger presses, for the overlay's own tests and players.
    Quad closeButton() const;
    Quad adPicture() const;
    Quad padlock() const;

  private:
    class Banner;
    class Interstitial;
    friend class Banner;
    friend class Interstitial;

    void ask(const std::string& what) { asked_.push_back(what); }
    void startLoad(std::shared_ptr<Banner> b);
    void startLoad(std::shared_ptr<Interstitial> ad);
    void show(Interstitial& ad);
    void close(bool leaving);
    void deliver(std::shared_ptr<Interstitial> ad, InterstitialAd::Handler InterstitialAd::*event,
                 AdEventArgs args = {});
    float px(float points) const;

    Engine& engine_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::vector<std::string> asked_;
    double now_ = 0; // real seconds since the service started
    int banners_ = 0, interstitials_ = 0;
    std::shared_ptr<Banner> banner_; // the one slot: a new banner releases the earlier one
    struct Load {
        std::shared_ptr<Banner> banner;
        std::shared_ptr<Interstitial> ad;
        double due;
    };
    std::vector<Load> loads_;
    struct Event {
        std::shared_ptr<Interstitial> ad;
        InterstitialAd::Handler InterstitialAd::*handler;
        AdEventArgs args;
    };
    std::vector<Event> events_;
    std::shared_ptr<Interstitial> showing_;
    bool gate_ = false;       // the grown-up gate is up
    bool pressed_ = false;    // a press began on the current screen of the overlay
    double holdStarted_ = -1; // the padlock is held since (real seconds), or -1
};

} // namespace eng

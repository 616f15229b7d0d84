#pragma once
#include "platform/ads/AdService.h"
#include "platform/render/DrawList.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;

// One of the game's own levels as a house ad: its pictures, and the scene a tap on them opens.
struct HouseAd {
    std::string scene;
    std::string banner, interstitial; // pictures under the asset root
};

// The built-in ad service: it stands in for a mobile ad network and shows the game's own levels,
// each ad in turn. Loads take a set time of real seconds; one banner slot; the full-screen ad takes
// all input until its close button is pressed. A tap on an ad, banner or full-screen, opens the
// level it shows: the game's own content, so no grown-up gate stands before it, and the game is
// never left.
class HouseAdService : public AdService {
  public:
    struct Settings {
        float loadSeconds = 0.5f; // real seconds a load takes
        bool failLoads = false;   // every load fails (tests)
        std::vector<HouseAd> ads = {
            {"1", "sprites/ads/house_banner_1.svg", "sprites/ads/house_interstitial_1.svg"},
            {"2", "sprites/ads/house_banner_2.svg", "sprites/ads/house_interstitial_2.svg"},
            {"3", "sprites/ads/house_banner_3.svg", "sprites/ads/house_interstitial_3.svg"},
        };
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
    bool claims(const PointerInput& e) const override;
    void pointer(const PointerInput& e) override;
    void draw(DrawList& list) override;
    nlohmann::json record() const override;

    bool bannerShown() const;
    // Window pixels of what a finger presses, for the overlay's own tests and players.
    Quad closeButton() const;
    Quad adPicture() const;
    Quad bannerBox() const; // where the banner is, shown or not

  private:
    class Banner;
    class Interstitial;
    friend class Banner;
    friend class Interstitial;

    void ask(const std::string& what) { asked_.push_back(what); }
    void startLoad(std::shared_ptr<Banner> b);
    void startLoad(std::shared_ptr<Interstitial> ad);
    void show(Interstitial& ad);
    void close();
    // The house ad of the banner or full-screen ad numbered `id` (1 up), or null when there is none.
    const HouseAd* houseAd(int id) const;
    void open(const HouseAd* ad);
    void deliver(std::shared_ptr<Interstitial> ad, InterstitialAd::Handler InterstitialAd::*event,
                 AdEventArgs args = {});
    float px(float points) const;

    Engine& engine_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::vector<std::string> asked_;
    std::vector<std::string> opened_; // scenes opened by taps on the ads
    double now_ = 0;                  // real seconds since the service started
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
    bool pressed_ = false;       // a press began on the full-screen ad
    bool bannerPressed_ = false; // a press began on the banner
};

} // namespace eng

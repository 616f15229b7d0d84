#pragma once
#include "platform/ads/AdService.h"
#include "platform/ads/HouseAdList.h"
#include "platform/render/DrawList.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Engine;

// The built-in ad service: it stands in for a mobile ad network and shows the game's own levels,
// each ad in turn, as the list file under the asset root names them. Loads take a set time of real
// seconds; one banner slot; the full-screen ad takes all input until its close button is pressed,
// and no tap at all in its first second, which belongs to the tap the child meant for the game. A
// tap on an ad, banner or full-screen, opens the level it shows: the game's own content, so no
// grown-up gate stands before it, and the game is never left. Without a list (none, or a broken
// one: a log line names the file and the place) every load fails.
class HouseAdService : public AdService {
  public:
    struct Settings {
        float loadSeconds = 0.5f;          // real seconds a load takes
        bool failLoads = false;            // every load fails (tests)
        std::string listFile = "ads.json"; // under the asset root
    };
    static constexpr double kQuietSeconds = 1.0; // real seconds a shown full-screen ad takes no tap
    static constexpr float kCloseSize = 96;      // the close button's side, window points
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
    // The list of the current asset root, read once for it.
    const HouseAdList& houseAds();
    // The house ad of the banner or full-screen ad numbered `id` (1 up), or null when there is none.
    const HouseAd* houseAd(int id);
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
    double shownAt_ = 0; // real seconds when `showing_` came up
    HouseAdList list_;
    std::optional<std::string> listRoot_; // the asset root `list_` was read from
    bool pressed_ = false;                // a press began on the full-screen ad
    bool bannerPressed_ = false;          // a press began on the banner
};

} // namespace eng

/*
 * Serves ads from the game's own list on the engine's frame loop. Calls on an ad object are noted
 * in asked_ and turned into queued loads or events, which update() settles later against now_, its
 * sum of real frame times. An ad's id picks its entry in the list, so draw() and a tap agree on
 * what is shown. Pointer input goes to the full-screen ad while showing_ is set and to the banner
 * otherwise; a completed tap on a picture ends in open(), which loads the scene.
 */
#include "platform/ads/HouseAdService.h"

#include "platform/Engine.h"
#include "platform/core/AssetStore.h"
#include "platform/core/LoadContext.h"
#include "platform/render/Layout.h"

#include <algorithm>

namespace eng {

// Ads the game still holds may outlive the service (a test that swaps services); they then do
// nothing. `life` tells.
class HouseAdService::Banner : public BannerAd, public std::enable_shared_from_this<HouseAdService::Banner> {
  public:
    Banner(HouseAdService& s, int id, AdSize size, AdPosition pos)
        : service(s), life(s.life_), id(id), size(size), position(pos) {}
    void load(const AdRequest&) override;
    void hide() override;
    void show() override;

    // Valid only while `life` has not expired, so calls test that before touching it.
    HouseAdService& service;
    std::weak_ptr<int> life;
    int id;
    AdSize size;
    AdPosition position;
    bool loaded = false, hidden = false, released = false;
    std::string name() const { return "banner " + std::to_string(id); }
};

// load() and show() hand the service a shared reference to the ad, so a waiting load or a shown ad
// stays alive even if the game drops its own.
class HouseAdService::Interstitial : public InterstitialAd,
                                     public std::enable_shared_from_this<HouseAdService::Interstitial> {
  public:
    Interstitial(HouseAdService& s, int id) : service(s), life(s.life_), id(id) {}
    void load(const AdRequest&) override;
    bool isLoaded() const override { return loaded; }
    void show() override;

    HouseAdService& service;
    std::weak_ptr<int> life;
    int id;
    bool loaded = false;
    std::string name() const { return "interstitial " + std::to_string(id); }
};

HouseAdService::HouseAdService(Engine& engine, Settings s) : settings(s), engine_(engine) {}

HouseAdService::~HouseAdService() = default;

void HouseAdService::Banner::load(const AdRequest&) {
    if (life.expired()) return;
    service.ask(name() + " load");
    // A released banner's request is still recorded but queues no load.
    if (!released) service.startLoad(shared_from_this());
}

void HouseAdService::Banner::hide() {
    if (life.expired()) return;
    service.ask(name() + " hide");
    // Kept apart from `loaded`, so a banner hidden while it loads stays hidden when the load
    // finishes.
    hidden = true;
}

void HouseAdService::Banner::show() {
    if (life.expired()) return;
    service.ask(name() + " show");
    hidden = false;
}

void HouseAdService::Interstitial::load(const AdRequest&) {
    if (life.expired()) return;
    service.ask(name() + " load");
    service.startLoad(shared_from_this());
}

void HouseAdService::Interstitial::show() {
    if (life.expired()) return;
    service.ask(name() + " show");
    service.show(*this);
}

void HouseAdService::initialize(const std::string& appId) {
    ask("initialize " + appId);
    houseAds(); // a broken list is told as the service starts
}

const HouseAdList& HouseAdService::houseAds() {
    const std::string& root = engine_.assets().root();
    if (listRoot_ == root) return list_;
    // Noted before the read, so a broken list is logged once and not read again on every call; a
    // changed root brings the next try. The list is emptied first, so a failure leaves no ads of
    // the old root.
    listRoot_ = root;
    list_ = {};
    try {
        list_ = readHouseAdList(engine_, settings.listFile);
    } catch (const LoadError& e) {
        engine_.log.line(std::string("ads: ") + e.what() + " (no house ads)");
    }
    return list_;
}

std::shared_ptr<BannerAd> HouseAdService::createBanner(const std::string& unitId, AdSize size,
                                                       AdPosition position) {
    // A load still waiting for the old banner will finish, but sets only that banner's own flag.
    if (banner_) banner_->released = true;
    // Counted up before use, so ids start at 1 as houseAd() expects.
    banner_ = std::make_shared<Banner>(*this, ++banners_, size, position);
    ask(banner_->name() + " create " + unitId + " " + std::to_string(size.width) + "x" +
        std::to_string(size.height) + (position == AdPosition::Top ? " top" : " bottom"));
    return banner_;
}

std::shared_ptr<InterstitialAd> HouseAdService::createInterstitial(const std::string& unitId) {
    auto ad = std::make_shared<Interstitial>(*this, ++interstitials_);
    ask(ad->name() + " create " + unitId);
    return ad;
}

void HouseAdService::startLoad(std::shared_ptr<Banner> b) {
    // With now_ at 2.0 and loadSeconds at 0.5, the load ends in the first update() that brings
    // now_ to 2.5 or more.
    loads_.push_back({std::move(b), nullptr, now_ + settings.loadSeconds});
}

void HouseAdService::startLoad(std::shared_ptr<Interstitial> ad) {
    // Loading again makes a ready ad unshowable until the new load succeeds.
    ad->loaded = false;
    loads_.push_back({nullptr, std::move(ad), now_ + settings.loadSeconds});
}

// Queues the event, so the game's handler runs in update() and not inside the game's own call.
void HouseAdService::deliver(std::shared_ptr<Interstitial> ad, InterstitialAd::Handler InterstitialAd::*event,
                             AdEventArgs args) {
    events_.push_back({std::move(ad), event, std::move(args)});
}

void HouseAdService::update(float realSeconds) {
    now_ += realSeconds;
    // Events queued by the game's calls during the last frame come first, then loads that finished.
    auto events = std::move(events_);
    // Handlers below may call load(), show() or the like; what they queue lands in the emptied
    // members and waits for a later update(), leaving the vectors being walked alone.
    events_.clear();
    std::vector<Load> due;
    std::erase_if(loads_, [&](Load& l) {
        if (l.due > now_) return false;
        due.push_back(std::move(l));
        return true;
    });
    for (Load& l : due) {
        // The list is looked up as the load ends, not when it was asked for. An empty reason means
        // success.
        const char* why = settings.failLoads       ? "house ads are set to fail"
                          : houseAds().ads.empty() ? "no house ads"
                                                   : "";
        const bool ok = !*why;
        const std::string name = l.banner ? l.banner->name() : l.ad->name();
        if (!ok) engine_.log.line("ads: " + name + " failed to load: " + why);
        if (l.banner) {
            // Banners report no event; a failed reload also takes down one that was showing.
            l.banner->loaded = ok;
            continue;
        }
        l.ad->loaded = ok;
        if (ok)
            events.push_back({l.ad, &InterstitialAd::onAdLoaded, {}});
        else
            events.push_back({l.ad, &InterstitialAd::onAdFailedToLoad, {why}});
    }
    for (Event& e : events) {
        // The handler is looked up at delivery, so one set after load() but before this frame is
        // still called.
        const auto& handler = (*e.ad).*(e.handler);
        if (handler) handler(*e.ad, e.args);
    }
}

void HouseAdService::show(Interstitial& ad) {
    // An ad refused because another is up stays loaded and can be shown later.
    if (!ad.loaded || showing_) return;
    ad.loaded = false; // a full-screen ad shows once
    showing_ = ad.shared_from_this();
    shownAt_ = now_;
    pressed_ = false;
    deliver(showing_, &InterstitialAd::onAdOpening);
}

void HouseAdService::close() {
    if (!showing_) return;
    // The event takes its own reference before showing_ is dropped, which keeps the ad alive until
    // its handler has run.
    deliver(showing_, &InterstitialAd::onAdClosed);
    showing_.reset();
    pressed_ = false;
}

const HouseAd* HouseAdService::houseAd(int id) {
    const std::vector<HouseAd>& ads = houseAds().ads;
    if (ads.empty() || id < 1) return nullptr;
    // With two ads in the list, ids 1, 2, 3 give entries 0, 1, 0. The pointer is into list_, so it
    // holds only until the list is read anew.
    return &ads[std::size_t(id - 1) % ads.size()];
}

void HouseAdService::open(const HouseAd* ad) {
    if (!ad) return;
    engine_.log.line("ads: the house ad opens scene \"" + ad->scene + "\"");
    // Recorded before the load's outcome is known, so a refused scene counts as opened too.
    opened_.push_back(ad->scene);
    engine_.clock.rate = 1; // as every scene change does
    // The banner hides in a level, once the level has loaded; a refused load leaves it as it was.
    engine_.loadScene(ad->scene, [this, life = std::weak_ptr<int>(life_)] {
        // The weak copy of life_ is tested first, since `this` may be gone by the time the
        // callback runs.
        if (!life.expired() && banner_) banner_->hidden = true;
    });
}

float HouseAdService::px(float points) const { return points * engine_.screen.density; }

namespace {
Quad box(float x, float y, float w, float h) {
    // Corners run bottom left, bottom right, top right, top left, with y growing downward;
    // drawPicture() takes the height from p[0] and p[3].
    return Quad{{{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}}};
}

void drawPicture(DrawList& list, const std::string& picture, const Quad& q) {
    DrawImage image;
    image.texture = picture;
    image.quad = q;
    image.pixelHeight = q.p[0].y - q.p[3].y;
    list.items.emplace_back(std::move(image));
}
} // namespace

// Top right: the level tiles a child reaches for lie below the middle, and a level's way home is
// top left.
Quad HouseAdService::closeButton() const {
    const float s = px(kCloseSize), m = px(16);
    // In a 1280 wide window at density 1 the button spans x 1168 to 1264 and y 16 to 112.
    return box(float(engine_.screen.width) - s - m, m, s, s);
}

Quad HouseAdService::adPicture() const {
    // The 16:9 picture fitted into the window.
    const float w = float(engine_.screen.width), h = float(engine_.screen.height);
    // A 1024x768 window gives min(0.8, 1.07) = 0.8: a 1024x576 picture with 96 pixels free above
    // and below.
    const float scale = std::min(w / 1280.0f, h / 720.0f);
    return box((w - 1280 * scale) / 2, (h - 720 * scale) / 2, 1280 * scale, 720 * scale);
}

Quad HouseAdService::bannerBox() const {
    const AdSize size = banner_ ? banner_->size : AdSize{};
    const float w = float(engine_.screen.width), h = float(engine_.screen.height);
    const float bw = px(float(size.width)), bh = px(float(size.height));
    const bool top = !banner_ || banner_->position == AdPosition::Top;
    // At density 2 in a 1600 wide window, a 320x50 banner is 640x100 pixels and starts at x 480.
    return box((w - bw) / 2, top ? 0 : h - bh, bw, bh);
}

bool HouseAdService::claims(const PointerInput& e) const {
    return !showing_ && e.type == PointerType::Down && bannerShown() && quadContains(bannerBox(), {e.x, e.y});
}

void HouseAdService::pointer(const PointerInput& e) {
    const Vec2 at{e.x, e.y};
    if (!showing_) { // a press on the banner
        const bool wasPressed = bannerPressed_;
        // Down starts a press, Move keeps it, and Up or Cancel ends it, hence the copy taken
        // above. Where the Down landed is not tested here; claims() makes that test.
        bannerPressed_ = e.type == PointerType::Down || (wasPressed && e.type == PointerType::Move);
        if (wasPressed && e.type == PointerType::Up && bannerShown() && quadContains(bannerBox(), at))
            open(houseAd(banner_->id));
        return;
    }
    // The quiet time is judged at the Down: for an ad shown at 3.0, a press at 3.5 does nothing
    // even if it lifts at 4.2.
    if (e.type == PointerType::Down) {
        // Against the float sum of frame times, a press at the second's end counts as after it.
        pressed_ = now_ - shownAt_ > kQuietSeconds - 1e-4;
        return;
    }
    if (e.type == PointerType::Move) return;
    // A release ends a press that began on this ad; a cancelled one does nothing.
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (!wasPressed || e.type == PointerType::Cancel) return;
    // Tested before the picture, which can lie under the button; at 1280x720 it fills the window.
    if (quadContains(closeButton(), at)) {
        close();
    } else if (quadContains(adPicture(), at)) {
        // Looked up before close(), which clears showing_.
        const HouseAd* ad = houseAd(showing_->id);
        close();
        open(ad);
    }
}

bool HouseAdService::bannerShown() const { return banner_ && banner_->loaded && !banner_->hidden; }

void HouseAdService::draw(DrawList& list) {
    const float w = float(list.width), h = float(list.height);
    if (bannerShown())
        if (const HouseAd* ad = houseAd(banner_->id)) drawPicture(list, ad->banner, bannerBox());
    if (!showing_) return;
    // Drawn after the banner and opaque, so the overlay hides both banner and game around the
    // picture.
    list.items.emplace_back(DrawFill{0, 0, w, h, Color{0.23f, 0.16f, 0.29f, 1}});
    if (const HouseAd* ad = houseAd(showing_->id)) drawPicture(list, ad->fullScreen, adPicture());
    if (const std::string& close = houseAds().close; !close.empty()) drawPicture(list, close, closeButton());
}

nlohmann::json HouseAdService::record() const {
    return {{"asked", asked_},
            {"bannerShown", bannerShown()},
            {"fullScreenShown", showing_ != nullptr},
            {"opened", opened_}};
}

} // namespace eng

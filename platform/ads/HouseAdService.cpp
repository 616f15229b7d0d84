#include "platform/ads/HouseAdService.h"

#include "platform/Engine.h"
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

    HouseAdService& service;
    std::weak_ptr<int> life;
    int id;
    AdSize size;
    AdPosition position;
    bool loaded = false, hidden = false, released = false;
    std::string name() const { return "banner " + std::to_string(id); }
};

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
    if (!released) service.startLoad(shared_from_this());
}

void HouseAdService::Banner::hide() {
    if (life.expired()) return;
    service.ask(name() + " hide");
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

void HouseAdService::initialize(const std::string& appId) { ask("initialize " + appId); }

std::shared_ptr<BannerAd> HouseAdService::createBanner(const std::string& unitId, AdSize size,
                                                       AdPosition position) {
    if (banner_) banner_->released = true;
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
    loads_.push_back({std::move(b), nullptr, now_ + settings.loadSeconds});
}

void HouseAdService::startLoad(std::shared_ptr<Interstitial> ad) {
    ad->loaded = false;
    loads_.push_back({nullptr, std::move(ad), now_ + settings.loadSeconds});
}

void HouseAdService::deliver(std::shared_ptr<Interstitial> ad, InterstitialAd::Handler InterstitialAd::*event,
                             AdEventArgs args) {
    events_.push_back({std::move(ad), event, std::move(args)});
}

void HouseAdService::update(float realSeconds) {
    now_ += realSeconds;
    // Events queued by the game's calls during the last frame come first, then loads that finished.
    auto events = std::move(events_);
    events_.clear();
    std::vector<Load> due;
    std::erase_if(loads_, [&](Load& l) {
        if (l.due > now_) return false;
        due.push_back(std::move(l));
        return true;
    });
    for (Load& l : due) {
        const bool ok = !settings.failLoads;
        if (l.banner) {
            l.banner->loaded = ok;
            if (!ok) engine_.log.line("ads: " + l.banner->name() + " failed to load");
            continue;
        }
        l.ad->loaded = ok;
        if (ok)
            events.push_back({l.ad, &InterstitialAd::onAdLoaded, {}});
        else {
            engine_.log.line("ads: " + l.ad->name() + " failed to load");
            events.push_back({l.ad, &InterstitialAd::onAdFailedToLoad, {"house ads are set to fail"}});
        }
    }
    for (Event& e : events) {
        const auto& handler = (*e.ad).*(e.handler);
        if (handler) handler(*e.ad, e.args);
    }
    if (gate_ && holdStarted_ >= 0 && now_ - holdStarted_ >= settings.gateHoldSeconds) close(true);
}

void HouseAdService::show(Interstitial& ad) {
    if (!ad.loaded || showing_) return;
    ad.loaded = false; // a full-screen ad shows once
    showing_ = ad.shared_from_this();
    gate_ = false;
    pressed_ = false;
    holdStarted_ = -1;
    deliver(showing_, &InterstitialAd::onAdOpening);
}

void HouseAdService::close(bool leaving) {
    if (!showing_) return;
    if (leaving) deliver(showing_, &InterstitialAd::onAdLeavingApplication);
    deliver(showing_, &InterstitialAd::onAdClosed);
    showing_.reset();
    gate_ = false;
    pressed_ = false;
    holdStarted_ = -1;
}

float HouseAdService::px(float points) const { return points * engine_.screen.density; }

namespace {
Quad box(float x, float y, float w, float h) {
    return Quad{{{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}}};
}
} // namespace

Quad HouseAdService::closeButton() const {
    const float s = px(64), m = px(16);
    return box(float(engine_.screen.width) - s - m, m, s, s);
}

Quad HouseAdService::adPicture() const {
    // The 16:9 picture fitted into the window.
    const float w = float(engine_.screen.width), h = float(engine_.screen.height);
    const float scale = std::min(w / 1280.0f, h / 720.0f);
    return box((w - 1280 * scale) / 2, (h - 720 * scale) / 2, 1280 * scale, 720 * scale);
}

Quad HouseAdService::padlock() const {
    const float w = float(engine_.screen.width), h = float(engine_.screen.height);
    const float s = std::min(w, h) * 0.45f;
    return box((w - s) / 2, (h - s) / 2, s, s);
}

void HouseAdService::pointer(const PointerInput& e) {
    if (!showing_) return;
    const Vec2 at{e.x, e.y};
    if (e.type == PointerType::Down) {
        pressed_ = true;
        if (gate_ && quadContains(padlock(), at)) holdStarted_ = now_;
        return;
    }
    if (e.type == PointerType::Move) {
        if (holdStarted_ >= 0 && !quadContains(padlock(), at)) holdStarted_ = -1;
        return;
    }
    // A release ends a press that began on this screen of the overlay; a cancelled one does nothing.
    const bool wasPressed = pressed_;
    pressed_ = false;
    holdStarted_ = -1;
    if (!wasPressed || e.type == PointerType::Cancel) return;
    if (quadContains(closeButton(), at)) {
        if (gate_)
            gate_ = false; // back from the gate to the ad
        else
            close(false);
        return;
    }
    if (!gate_ && quadContains(adPicture(), at)) gate_ = true;
}

bool HouseAdService::bannerShown() const { return banner_ && banner_->loaded && !banner_->hidden; }

void HouseAdService::draw(DrawList& list) {
    const float w = float(list.width), h = float(list.height);
    if (bannerShown()) {
        const float bw = px(float(banner_->size.width)), bh = px(float(banner_->size.height));
        const float y = banner_->position == AdPosition::Top ? 0 : h - bh;
        const std::string picture =
            "sprites/ads/house_banner_" + std::to_string((banner_->id - 1) % 3 + 1) + ".svg";
        list.items.push_back(DrawImage{picture, box((w - bw) / 2, y, bw, bh), {}, bh});
    }
    if (!showing_) return;
    list.items.push_back(DrawFill{0, 0, w, h, Color{0.23f, 0.16f, 0.29f, 1}});
    if (gate_) {
        const Quad lock = padlock();
        const float side = lock.p[1].x - lock.p[0].x;
        list.items.push_back(DrawImage{"sprites/ads/grownup_gate.svg", lock, {}, side});
        // The hold fills a bar under the padlock.
        const float held =
            holdStarted_ >= 0 ? float(std::min(1.0, (now_ - holdStarted_) / settings.gateHoldSeconds)) : 0;
        const float barY = lock.p[0].y + px(16), barH = px(20);
        list.items.push_back(DrawFill{lock.p[0].x, barY, side, barH, Color{1, 1, 1, 0.35f}});
        list.items.push_back(DrawFill{lock.p[0].x, barY, side * held, barH, Color{1.0f, 0.82f, 0.12f, 1}});
    } else {
        const Quad pic = adPicture();
        list.items.push_back(
            DrawImage{"sprites/ads/house_interstitial.svg", pic, {}, pic.p[0].y - pic.p[3].y});
    }
    const Quad x = closeButton();
    list.items.push_back(DrawImage{"sprites/ads/ad_close.svg", x, {}, x.p[0].y - x.p[3].y});
}

nlohmann::json HouseAdService::record() const {
    return {{"asked", asked_},
            {"bannerShown", bannerShown()},
            {"fullScreenShown", showing_ != nullptr},
            {"gateOpen", gate_}};
}

} // namespace eng

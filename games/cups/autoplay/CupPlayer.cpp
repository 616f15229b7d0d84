#include "games/cups/autoplay/CupPlayer.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"

#include <charconv>
#include <cmath>
#include <map>

namespace fn {

namespace {

constexpr int kCups = 20;
constexpr float kAim = 0.2f;   // world units: how near the tower's axis the cup is let go
constexpr float kRough = 1.2f; // the same for a hasty child, who lets go as soon as it is that near

// The cups on the screen by the number they show, each at its number label.
std::map<int, eng::SceneObject*> cupsShown(AutoplayContext& ctx) {
    std::map<int, eng::SceneObject*> out;
    for (eng::SceneObject* cup : ctx.engine().scene()->findAllWithTag("kup")) {
        auto* label = cup->getInChildren<eng::Label>();
        if (!label || !label->object().shownInScene()) continue;
        const std::string& t = label->text;
        int n = 0;
        if (std::from_chars(t.data(), t.data() + t.size(), n).ec == std::errc()) out[n] = &label->object();
    }
    return out;
}

// All twenty cups stand, each above the one before it.
bool towerStands(AutoplayContext& ctx, const std::map<int, eng::SceneObject*>& cups) {
    float below = 1e9f;
    for (int n = 1; n <= kCups; ++n) {
        const auto it = cups.find(n);
        const auto at = it == cups.end() ? std::nullopt : ctx.screenOf(*it->second);
        if (!at || at->y >= below) return false;
        below = at->y;
    }
    return true;
}

} // namespace

AutoplayPlayer::Status CupPlayer::step(AutoplayContext& ctx) {
    const auto cups = cupsShown(ctx);
    if (ctx.shown("Panel")) {
        if (plan_ == Plan::Lose || towerStands(ctx, cups)) return Status::Done;
        eng::SceneObject* again = ctx.shown("Tekrar");
        const auto at = again ? ctx.screenOf(*again) : std::nullopt;
        if (!at || restarts_ == kMaxRestarts) {
            return fail(at ? "the tower fell " + std::to_string(restarts_ + 1) + " times"
                           : "no restart button on the end panel");
        }
        ++restarts_;
        tapped_ = 0;
        ctx.tap(*at);
        ctx.wait(10);
        return Status::Playing;
    }
    if (cups.empty()) {
        return fail("no cup on the screen");
    }
    const auto& [number, hanging] = *cups.rbegin();
    if (number <= tapped_ || (plan_ == Plan::Lose && number == kLoseAt)) return Status::Playing;
    const auto view = eng::WorldView::of(ctx.engine());
    const auto at = ctx.screenOf(*hanging);
    if (!at) return Status::Playing;
    float axis = view.x + view.w / 2; // the first cup goes down in the middle
    if (number > 1) {
        const auto top = cups.find(number - 1);
        const auto topAt = top == cups.end() ? std::nullopt : ctx.screenOf(*top->second);
        if (!topAt) return Status::Playing;
        axis = topAt->x;
    }
    const float dx = (at->x - axis) / view.pixelsPerUnit();
    if (plan_ == Plan::Rough) {
        if (std::abs(dx) > kRough) return Status::Playing;
    } else {
        // Let go as the cup crosses the axis, not as soon as it comes near.
        const bool crossing = watching_ == number && (lastDx_ * dx <= 0 || std::abs(dx) < kAim / 4);
        watching_ = number;
        lastDx_ = dx;
        if (!crossing || std::abs(dx) > kAim) return Status::Playing;
    }
    tapped_ = number;
    ctx.tap(*at);
    return Status::Playing;
}

} // namespace fn

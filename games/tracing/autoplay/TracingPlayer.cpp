#include "games/tracing/autoplay/TracingPlayer.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace fn {

namespace {

constexpr float kStep = 0.1f; // world units the finger moves a frame
constexpr int kPause = 20;    // frames between two strokes
constexpr int kGiveUp = 600;  // frames with nothing to do before the player reports a fault
constexpr int kStrayAt = 1;   // the second stroke begun goes astray
constexpr int kLiftAt = 3;    // the fourth is lifted half way

// The points of the stroke being traced, in order, when all of them are on the screen.
std::vector<eng::SceneObject*> strokePoints(AutoplayContext& ctx) {
    std::vector<eng::SceneObject*> out;
    eng::SceneObject* follower = ctx.shown("takip");
    eng::SceneObject* group = follower ? follower->parent() : nullptr;
    if (!group) return out;
    for (const auto& child : group->children()) {
        if (child->name.rfind("nokta", 0) != 0) continue;
        if (!child->shownInScene()) return {};
        out.push_back(child.get());
    }
    return out;
}

} // namespace

TracingPlayer::Gesture TracingPlayer::nextGesture() {
    const int n = gestures_++;
    return n == kStrayAt ? Gesture::Stray : n == kLiftAt ? Gesture::LiftEarly : Gesture::Trace;
}

void TracingPlayer::plan(AutoplayContext& ctx, const std::vector<eng::Vec2>& points, Gesture how) {
    using eng::PointerInput;
    using eng::PointerType;
    const float step = kStep * eng::WorldView::of(ctx.engine()).pixelsPerUnit();
    const std::size_t last = how == Gesture::Trace ? points.size() - 1 : points.size() / 2;
    eng::Vec2 at = points[0];
    events_.push_back({PointerType::Down, at.x, at.y});
    auto moveTo = [&](eng::Vec2 to) {
        const int n = std::max(1, int(std::ceil((to - at).length() / step)));
        for (int k = 1; k <= n; ++k) {
            const float t = float(k) / float(n);
            events_.push_back({PointerType::Move, at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t});
        }
        at = to;
    };
    for (std::size_t i = 1; i <= last; ++i)
        moveTo(points[i]);
    if (how == Gesture::Stray) {
        // Off to the side of the way the stroke goes, two world units.
        const eng::Vec2 d = points[last] - points[last - 1];
        const float len = std::max(d.length(), 1e-3f);
        const float away = 2 * eng::WorldView::of(ctx.engine()).pixelsPerUnit();
        moveTo({at.x - d.y / len * away, at.y + d.x / len * away});
    }
    events_.push_back({PointerType::Up, at.x, at.y});
    for (int i = 0; i < kPause; ++i)
        events_.push_back({PointerType::Move, at.x, at.y});
}

// A loop drawn beside the rosette of the end panel, where every press starts a crayon line.
void TracingPlayer::scribble(AutoplayContext& ctx) {
    std::vector<eng::Vec2> loop;
    for (int k = 0; k <= 24; ++k) {
        const float a = 2 * 3.14159265f * float(k) / 24;
        if (const auto at = ctx.screenOfWorld({-5.5f + 1.2f * std::cos(a), 0.5f + 1.2f * std::sin(a)}))
            loop.push_back(*at);
    }
    if (loop.size() >= 2) plan(ctx, loop, Gesture::Trace);
}

AutoplayPlayer::Status TracingPlayer::step(AutoplayContext& ctx) {
    if (!events_.empty()) {
        ctx.engine().input().queue(events_.front());
        events_.pop_front();
        return Status::Playing;
    }
    if (ctx.shown("Panel")) {
        if (drewOnPanel_) return Status::Done;
        drewOnPanel_ = true;
        scribble(ctx);
        return Status::Playing;
    }
    if (eng::SceneObject* devam = ctx.shown("devam")) {
        if (const auto at = ctx.screenOf(*devam)) {
            idle_ = 0;
            ctx.wait(kPause);
            ctx.tap(*at);
            ctx.wait(kPause);
            return Status::Playing;
        }
    }
    const auto points = strokePoints(ctx);
    std::vector<eng::Vec2> screen;
    for (eng::SceneObject* p : points)
        if (const auto at = ctx.screenOf(*p)) screen.push_back(*at);
    if (points.size() >= 2 && screen.size() == points.size()) {
        idle_ = 0;
        plan(ctx, screen, nextGesture());
        return Status::Playing;
    }
    if (++idle_ > kGiveUp) {
        return fail("no stroke to trace and no continue button on the screen");
    }
    return Status::Playing;
}

} // namespace fn

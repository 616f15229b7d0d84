/*
 * Plays a scene by queueing pointer steps and handing the engine at most one per frame.
 * playHeadless alternates AutoplayDriver::beforeFrame with a frame of the engine. beforeFrame asks
 * the player for its next move only when the queue is empty, then feeds one step. The player reads
 * the scene through the context's lookups and answers with tap, drag or wait, which only fill the
 * queue.
 */
#include "shell/autoplay/Autoplay.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Layout.h"

namespace fn {

using eng::PointerInput;
using eng::PointerType;
using eng::Vec2;

void AutoplayContext::tap(Vec2 s) {
    pending_.push_back({PointerInput{PointerType::Down, s.x, s.y}});
    pending_.push_back({PointerInput{PointerType::Up, s.x, s.y}});
}

// Takes frames + 2 steps in all, 14 by default. The last move already lands on `to`, so the
// release does not jump: from x 0 to 100 in 4 frames the moves are at 25, 50, 75 and 100. A count
// below 1 is raised to 1, so there is at least one move.
void AutoplayContext::drag(Vec2 from, Vec2 to, int frames) {
    if (frames < 1) frames = 1;
    pending_.push_back({PointerInput{PointerType::Down, from.x, from.y}});
    for (int i = 1; i <= frames; ++i) {
        const float t = float(i) / float(frames);
        const Vec2 p{eng::lerp(from.x, to.x, t), eng::lerp(from.y, to.y, t)};
        pending_.push_back({PointerInput{PointerType::Move, p.x, p.y}});
    }
    pending_.push_back({PointerInput{PointerType::Up, to.x, to.y}});
}

// An empty step uses up a frame without input; zero or a negative count adds none.
void AutoplayContext::wait(int frames) {
    for (int i = 0; i < frames; ++i)
        pending_.push_back({});
}

void AutoplayContext::feed() {
    if (pending_.empty()) return;
    // A step without an event is a wait: it is removed below like the others but queues nothing.
    if (pending_.front().event) engine_.input().queue(*pending_.front().event);
    pending_.pop_front();
}

eng::SceneObject* AutoplayContext::shown(const std::string& name) const {
    return engine_.scene() ? engine_.scene()->find(name) : nullptr;
}

std::optional<Vec2> AutoplayContext::screenOfWorld(Vec2 world) const {
    const auto view = eng::WorldView::of(engine_);
    const Vec2 px = view.worldToScreen(world);
    if (!view.contains(px)) return std::nullopt;
    return px;
}

std::optional<Vec2> AutoplayContext::screenOf(const eng::SceneObject& obj) const {
    eng::Quad q;
    // An object with a UI quad is already in window pixels; any other goes through the world view
    // below.
    if (eng::uiQuad(engine_, obj, q)) {
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre: (100, 50) and
        // (300, 150) give (200, 100). A centre exactly on the window's edge still counts as on the
        // screen.
        const Vec2 c = (q.p[0] + q.p[2]) * 0.5f;
        if (c.x < 0 || c.y < 0 || c.x > engine_.screen.width || c.y > engine_.screen.height)
            return std::nullopt;
        return c;
    }
    const eng::Vec3 w = obj.worldPosition();
    return screenOfWorld({w.x, w.y});
}

std::string AutoplayContext::labelText(const eng::SceneObject& obj) const {
    const auto* label = obj.getInChildren<eng::Label>();
    return label ? label->text : std::string();
}

// Actions queued by step() start in this same frame. A player that returns Playing without
// queueing anything lets the frame pass and is asked again before the next. When it is done or has
// failed, nothing more is fed.
AutoplayPlayer::Status AutoplayDriver::beforeFrame() {
    if (!ctx_.busy()) {
        const auto status = player_->step(ctx_);
        if (status != AutoplayPlayer::Status::Playing) return status;
    }
    ctx_.feed();
    return AutoplayPlayer::Status::Playing;
}

AutoplayResult playHeadless(eng::Engine& engine, std::unique_ptr<AutoplayPlayer> player, long maxFrames) {
    // The status starts as Failed, so the returns for a missing player and for running out of
    // frames need to set only the reason.
    AutoplayResult result;
    if (!player) {
        result.reason = "no autoplay player for scene \"" + engine.activeSceneName() + "\"";
        return result;
    }
    AutoplayDriver driver(engine, std::move(player));
    // `frames` counts the frames that have run: a player that is done at the first question gives
    // 0.
    for (; result.frames < maxFrames; ++result.frames) {
        const auto status = driver.beforeFrame();
        if (status != AutoplayPlayer::Status::Playing) {
            result.status = status;
            result.reason = driver.failure();
            return result;
        }
        // A fixed step, not measured time, so a play does not depend on the speed of the machine;
        // the default limit of 36000 frames adds up to 600.
        engine.runFrame(1.0f / 60);
    }
    result.reason = "still playing after " + std::to_string(maxFrames) + " frames";
    return result;
}

} // namespace fn

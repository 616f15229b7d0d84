#include "games/runner/autoplay/RunnerPlayer.h"

#include "platform/render/Label.h"

#include <charconv>
#include <string>

namespace fn {

namespace {
constexpr int kTargets = 30;
constexpr int kNumbers = 10;
constexpr int kStandFrames = 12;      // still this long: the character stands
constexpr int kFadeFrames = 130;      // the numbers beside a tapped one fade two seconds after it
constexpr int kFaintWatch = 80;       // frames a child watches the faint
constexpr int kStuckFrames = 30 * 60; // no progress this long: the level does not go on
constexpr int kPanelWait = 12 * 60;   // the panel comes eight seconds after the tenth number
} // namespace

std::vector<RunnerPlayer::Seen> RunnerPlayer::targetsOnScreen(AutoplayContext& ctx) const {
    std::vector<Seen> out;
    for (int k = 1; k <= kTargets; ++k) {
        eng::SceneObject* t = ctx.shown("num" + std::to_string(k));
        if (!t || t->transform.scale.x < 0.99f) continue;
        const auto* label = t->getInChildren<eng::Label>();
        if (!label || !label->enabled || label->text.empty()) continue;
        int number = 0;
        const char* end = label->text.data() + label->text.size();
        if (std::from_chars(label->text.data(), end, number).ptr != end) continue; // no number on it
        const auto at = ctx.screenOf(*t);
        if (!at) continue;
        out.push_back({t, *at, number});
    }
    return out;
}

int RunnerPlayer::collected(AutoplayContext& ctx) const {
    int n = 0;
    for (int k = 1; k <= kTargets; ++k)
        if (eng::SceneObject* t = ctx.shown("num" + std::to_string(k)); t && t->transform.scale.x < 0.99f)
            ++n;
    return n;
}

bool RunnerPlayer::standing(AutoplayContext& ctx) {
    eng::SceneObject* player = ctx.shown("player");
    const auto at = player ? ctx.screenOf(*player) : std::nullopt;
    if (!at) {
        stillFrames_ = 0;
        return false;
    }
    // The view follows the character, so its place on the screen says little: its world place does.
    const eng::Vec3 w = player->worldPosition();
    const eng::Vec2 now{w.x, w.y};
    const bool still = lastPlayerAt_ && (now - *lastPlayerAt_).length() < 1e-4f;
    lastPlayerAt_ = now;
    stillFrames_ = still ? stillFrames_ + 1 : 0;
    return stillFrames_ >= kStandFrames;
}

AutoplayPlayer::Status RunnerPlayer::step(AutoplayContext& ctx) {
    const int done = collected(ctx);
    if (ctx.shown("Panel")) {
        if (done < kNumbers) {
            return fail("the end panel came after " + std::to_string(done) + " numbers");
        }
        return Status::Done;
    }
    if (done != progress_) {
        progress_ = done;
        idleFrames_ = 0;
    }
    if (++idleFrames_ > (done >= kNumbers ? kPanelWait : kStuckFrames)) {
        return fail(done >= kNumbers ? "no end panel after the tenth number"
                                     : "no way to the number " + std::to_string(done + 1));
    }
    if (done >= kNumbers || !standing(ctx)) return Status::Playing;

    const int next = done + 1;
    const auto seen = targetsOnScreen(ctx);
    const float ahead = ctx.shown("player")->worldPosition().x; // the character never walks back
    const Seen* right = nullptr;
    const Seen* wrong = nullptr;
    for (const Seen& s : seen) {
        if (s.target->worldPosition().x <= ahead) continue;
        // The nearest copy ahead: the numbers beside the last one collected have faded by now, so
        // this is the next group's.
        if (s.number == next && (!right || s.at.x < right->at.x)) right = &s;
        if (s.number != next && !wrong) wrong = &s;
    }
    if (!wrongDone_ && next == 1 && wrong && right) {
        wrongDone_ = true;
        ctx.tap(wrong->at);
        ctx.wait(kFaintWatch);
        return Status::Playing;
    }
    if (!right) return Status::Playing; // the number may still be off the screen
    ctx.tap(right->at);
    ctx.wait(kFadeFrames);
    stillFrames_ = 0;
    return Status::Playing;
}

} // namespace fn

#include "games/balls/autoplay/BallsPlayer.h"

#include <string>

namespace fn {

namespace {
constexpr int kBalls = 12;
constexpr int kPanelWait = 5 * 60; // the panel comes three seconds after the last tap
constexpr int kLookWait = 60;      // the numbers appear in the level's first frame
} // namespace

AutoplayPlayer::Status BallsPlayer::step(AutoplayContext& ctx) {
    if (ctx.shown("Panel")) {
        if (next_ <= kBalls) {
            return fail("the end panel came before ball " + std::to_string(next_));
        }
        return Status::Done;
    }
    if (next_ > kBalls) {
        if (++waited_ > kPanelWait) {
            return fail("no end panel after the last ball");
        }
        return Status::Playing;
    }
    const std::string wanted = std::to_string(next_);
    for (int i = 1; i <= kBalls; ++i) {
        eng::SceneObject* ball = ctx.shown("top" + std::to_string(i));
        if (!ball || ctx.labelText(*ball) != wanted) continue;
        const auto at = ctx.screenOf(*ball);
        if (!at) break;
        ctx.tap(*at);
        ctx.wait(40); // a child watches the ball jump and hears its number
        ++next_;
        waited_ = 0;
        return Status::Playing;
    }
    if (++waited_ > kLookWait) {
        return fail("no ball on the screen shows " + wanted);
    }
    return Status::Playing;
}

} // namespace fn

/*
 * Each step ends the run when the panel is up or no target number is shown, and otherwise taps at
 * most one balloon in the middle band of the view. The winning play looks for a label equal to the
 * target text, the losing play for one that differs. Tapped balloons are remembered, so later
 * steps move on to others.
 */
#include "games/balloons/autoplay/BalloonPlayer.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"

#include <algorithm>

namespace fn {

namespace {

// Where a tap on the balloon lands: the middle of its number.
eng::SceneObject* numberOf(const eng::SceneObject& balloon) {
    for (const auto& child : balloon.children())
        if (auto* l = child->getInChildren<eng::Label>()) return &l->object();
    return nullptr;
}

} // namespace

bool BalloonPlayer::tappedBefore(const eng::SceneObject* balloon) const {
    return std::any_of(tapped_.begin(), tapped_.end(),
                       [&](const eng::ObjectRef& r) { return r.get() == balloon; });
}

AutoplayPlayer::Status BalloonPlayer::step(AutoplayContext& ctx) {
    if (ctx.shown("Panel")) {
        // A losing play expects the panel, so kirmizi1 marks a failure only in a play meant to
        // win.
        if (!losing_ && ctx.shown("kirmizi1")) {
            return fail("the level ended after a wrong pop");
        }
        return Status::Done;
    }
    eng::SceneObject* target = ctx.shown("numara");
    if (!target) {
        return fail("no target number on the screen");
    }
    const std::string wanted = ctx.labelText(*target);
    // References to balloons that are gone test false and are dropped here.
    std::erase_if(tapped_, [](const eng::ObjectRef& r) { return !r; });
    const auto balloons = ctx.engine().scene()->findAllWithTag("balon");
    const auto view = eng::WorldView::of(ctx.engine());
    const float clearance = 1.1f * view.pixelsPerUnit(); // another balloon this near may take the tap
    // A view 720 high starting at 0 gives a band from 180 to 612.
    const float top = view.y + view.h * 0.25f, bottom = view.y + view.h * 0.85f;

    for (eng::SceneObject* b : balloons) {
        eng::SceneObject* number = numberOf(*b);
        if (!number || tappedBefore(b)) continue;
        const auto* label = number->getInChildren<eng::Label>();
        if (!label->enabled || !number->shownInScene()) continue;
        // With target 4, the winning play skips a 7 and the losing play skips a 4.
        if ((label->text == wanted) == losing_) continue;
        const auto at = ctx.screenOf(*number);
        if (!at || at->y < top || at->y > bottom) continue;
        const bool covered = std::any_of(balloons.begin(), balloons.end(), [&](eng::SceneObject* other) {
            if (other == b) return false;
            const eng::SceneObject* n = numberOf(*other);
            const auto p = n ? ctx.screenOf(*n) : std::nullopt;
            return p && (*p - *at).length() < clearance;
        });
        if (covered) continue;
        tapped_.emplace_back(b);
        ctx.tap(*at);
        ctx.wait(6);
        return Status::Playing;
    }
    return Status::Playing;
}

} // namespace fn

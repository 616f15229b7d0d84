// Plays the pick-the-number panels as a child who counts: it counts the things in the picture of
// the panel on the screen, taps the button showing that many, and on every third panel first taps a
// wrong one and watches it shake.
#include "games/quiz/autoplay/PanelPlayer.h"

#include "games/quiz/autoplay/GameTimeWait.h"

#include <string>

namespace fn {

namespace {

constexpr int kPanels = 10;
constexpr double kLookSeconds = 1.2;   // the buttons have popped in and the number is heard
constexpr double kShakeSeconds = 0.7;  // a wrong button's shake
constexpr double kChangeSeconds = 7.0; // the next panel comes five seconds after the right tap

class PanelPlayer : public AutoplayPlayer {
  public:
    Status step(AutoplayContext& ctx) override {
        if (ctx.shown("Panel")) {
            if (done_ < kPanels) return fail("the end panel came after " + std::to_string(done_) + " panels");
            return Status::Done;
        }
        if (wait_.running(ctx)) return Status::Playing;
        eng::SceneObject* panel = shownPanel(ctx);
        if (!panel || panel->name == last_) {
            if (GameTimeWait::now(ctx) - answeredAt_ > kChangeSeconds)
                return fail("no new panel after panel " + last_);
            return Status::Playing;
        }
        if (!looked_) { // let the buttons pop in and the number be said before choosing
            looked_ = true;
            wait_.start(ctx, kLookSeconds);
            return Status::Playing;
        }
        const int count = countThings(*panel);
        if (std::to_string(count) != panel->name)
            return fail("panel " + panel->name + " shows " + std::to_string(count) + " things");
        eng::SceneObject *right = nullptr, *wrong = nullptr;
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            eng::SceneObject* button = panel->child(name);
            if (!button || !button->shownInScene()) continue;
            (ctx.labelText(*button) == std::to_string(count) ? right : wrong) = button;
        }
        if (!right) return fail("no button on panel " + panel->name + " shows " + std::to_string(count));
        if (count % 3 == 2 && wrong && !triedWrong_) {
            triedWrong_ = true;
            wait_.start(ctx, kShakeSeconds);
            return tap(ctx, *wrong);
        }
        last_ = panel->name;
        ++done_;
        answeredAt_ = GameTimeWait::now(ctx);
        looked_ = triedWrong_ = false;
        return tap(ctx, *right);
    }

  private:
    Status fail(const std::string& why) {
        failure = why;
        return Status::Failed;
    }

    static eng::SceneObject* shownPanel(AutoplayContext& ctx) {
        for (int n = 1; n <= kPanels; ++n)
            if (eng::SceneObject* p = ctx.shown(std::to_string(n))) return p;
        return nullptr;
    }

    static int countThings(const eng::SceneObject& panel) {
        const eng::SceneObject* picture = panel.child("Resim");
        int count = 0;
        if (picture)
            for (const auto& thing : picture->children())
                count += thing->shownInScene();
        return count;
    }

    Status tap(AutoplayContext& ctx, const eng::SceneObject& button) {
        const auto at = ctx.screenOf(button);
        if (!at) return fail("button " + button.path() + " is off the screen");
        ctx.tap(*at);
        return Status::Playing;
    }

    GameTimeWait wait_;
    std::string last_;      // the panel answered last
    double answeredAt_ = 0; // game time of the last right tap
    int done_ = 0;
    bool looked_ = false;
    bool triedWrong_ = false;
};

} // namespace

std::unique_ptr<AutoplayPlayer> makePanelPlayer() { return std::make_unique<PanelPlayer>(); }

} // namespace fn

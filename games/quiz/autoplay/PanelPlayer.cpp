// Plays the pick-the-number panels as a child who counts: it counts the things in the picture of
// the panel on the screen, taps the button showing that many, and on every third panel first taps a
// wrong one and watches it shake.
#include "games/quiz/autoplay/PanelPlayer.h"

#include <optional>
#include <string>

namespace fn {

namespace {

constexpr int kPanels = 10;
constexpr int kPopFrames = 70;     // the buttons have popped in and the number is heard
constexpr int kShakeFrames = 40;   // a wrong button's shake
constexpr int kChangeFrames = 420; // the next panel comes five seconds after the right tap

class PanelPlayer : public AutoplayPlayer {
  public:
    Status step(AutoplayContext& ctx) override {
        if (ctx.shown("Panel")) {
            if (done_ < kPanels) return fail("the end panel came after " + std::to_string(done_) + " panels");
            return Status::Done;
        }
        eng::SceneObject* panel = shownPanel(ctx);
        if (!panel || panel->name == last_) {
            if (++waited_ > kChangeFrames) return fail("no new panel after panel " + last_);
            return Status::Playing;
        }
        if (!popped_) { // let the buttons pop in before reading them
            popped_ = true;
            ctx.wait(kPopFrames);
            return Status::Playing;
        }
        const int count = countThings(*panel);
        if (std::to_string(count) != panel->name)
            return fail("panel " + panel->name + " shows " + std::to_string(count) + " things");
        std::optional<eng::SceneObject*> right, wrong;
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            eng::SceneObject* button = panel->child(name);
            if (!button || !button->shownInScene()) continue;
            (ctx.labelText(*button) == std::to_string(count) ? right : wrong) = button;
        }
        if (!right) return fail("no button on panel " + panel->name + " shows " + std::to_string(count));
        if (count % 3 == 2 && wrong && !triedWrong_) {
            triedWrong_ = true;
            return tap(ctx, **wrong, kShakeFrames);
        }
        const Status s = tap(ctx, **right, 1);
        last_ = panel->name;
        ++done_;
        waited_ = 0;
        popped_ = triedWrong_ = false;
        return s;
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

    Status tap(AutoplayContext& ctx, const eng::SceneObject& button, int after) {
        const auto at = ctx.screenOf(button);
        if (!at) return fail("button " + button.path() + " is off the screen");
        ctx.tap(*at);
        ctx.wait(after);
        return Status::Playing;
    }

    std::string last_; // the panel answered last
    int done_ = 0;
    int waited_ = 0;
    bool popped_ = false;
    bool triedWrong_ = false;
};

} // namespace

std::unique_ptr<AutoplayPlayer> makePanelPlayer() { return std::make_unique<PanelPlayer>(); }

} // namespace fn

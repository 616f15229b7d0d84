// Plays the pick-the-number panels as a child who counts: it counts the things in the picture of
// the panel on the screen, taps the button showing that many, and on every third panel first taps a
// wrong one and watches it shake.
#include "games/quiz/autoplay/PanelPlayer.h"

#include "games/quiz/autoplay/AnswerPlayer.h"

namespace fn {

namespace {

class PanelPlayer : public AnswerPlayer {
  public:
    PanelPlayer() : AnswerPlayer(1.2) {} // the buttons have popped in and the number is heard

  private:
    std::string question(AutoplayContext& ctx) override {
        panel_ = nullptr;
        for (int n = 1; n <= kQuestions && !panel_; ++n)
            panel_ = ctx.shown(std::to_string(n));
        return panel_ ? panel_->name : std::string();
    }

    std::optional<int> answer(AutoplayContext&, const std::string& panel) override {
        const eng::SceneObject* picture = panel_->child("Resim");
        int count = 0;
        if (picture)
            for (const auto& thing : picture->children())
                count += thing->shownInScene();
        if (std::to_string(count) == panel) return count;
        fail("panel " + panel + " shows " + std::to_string(count) + " things");
        return std::nullopt;
    }

    std::vector<eng::SceneObject*> buttons(AutoplayContext&) override {
        std::vector<eng::SceneObject*> out;
        for (const char* name : {"Text1", "Text2", "Text3"})
            if (eng::SceneObject* b = panel_->child(name); b && b->shownInScene()) out.push_back(b);
        return out;
    }

    bool triesWrongFirst(int, int count) const override { return count % 3 == 2; }

    eng::SceneObject* panel_ = nullptr; // the panel on the screen
};

} // namespace

std::unique_ptr<AutoplayPlayer> makePanelPlayer() { return std::make_unique<PanelPlayer>(); }

} // namespace fn

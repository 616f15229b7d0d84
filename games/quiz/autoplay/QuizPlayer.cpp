// Plays the find-the-number quiz as a child would: reads the row of three numbers, works out the
// one behind the "?", and taps the answer button showing it; on every third question it first taps
// a wrong answer and watches it shake.
#include "games/quiz/autoplay/QuizPlayer.h"

#include "games/quiz/QuizNumbers.h"
#include "games/quiz/autoplay/AnswerPlayer.h"

namespace fn {

namespace {

class QuizPlayer : public AnswerPlayer {
  public:
    QuizPlayer() : AnswerPlayer(0.6) {} // the row and the buttons have popped in

  private:
    // Each number is asked once, so a new question is a new row.
    std::string question(AutoplayContext& ctx) override {
        const std::string row = cell(ctx, 1) + " " + cell(ctx, 2) + " " + cell(ctx, 3);
        return row == "  " ? std::string() : row;
    }

    // The row counts up by one; the "?" stands for the number in its place.
    std::optional<int> answer(AutoplayContext& ctx, const std::string& row) override {
        for (int k = 1; k <= 3; ++k) {
            if (cell(ctx, k) != "?") continue;
            const int known = k == 1 ? 2 : 1;
            if (const auto v = readNumber(cell(ctx, known))) return *v + (k - known);
            break;
        }
        fail("cannot read the row \"" + row + "\"");
        return std::nullopt;
    }

    std::vector<eng::SceneObject*> buttons(AutoplayContext& ctx) override {
        std::vector<eng::SceneObject*> out;
        for (const char* name : {"Cevap1", "Cevap2", "Cevap3"})
            if (eng::SceneObject* b = ctx.shown(name)) out.push_back(b);
        return out;
    }

    bool triesWrongFirst(int answered, int) const override { return answered % 3 == 1; }

    static std::string cell(AutoplayContext& ctx, int k) {
        const eng::SceneObject* u = ctx.shown("u" + std::to_string(k));
        return u ? ctx.labelText(*u) : std::string();
    }
};

} // namespace

std::unique_ptr<AutoplayPlayer> makeQuizPlayer() { return std::make_unique<QuizPlayer>(); }

} // namespace fn

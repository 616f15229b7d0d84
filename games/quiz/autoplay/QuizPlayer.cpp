// Plays the find-the-number quiz as a child would: reads the row of three numbers, works out the
// one behind the "?", and taps the answer button showing it; on every third question it first taps
// a wrong answer and watches it shake.
#include "games/quiz/autoplay/QuizPlayer.h"

#include "games/quiz/QuizNumbers.h"
#include "games/quiz/autoplay/GameTimeWait.h"

#include <optional>
#include <string>

namespace fn {

namespace {

constexpr int kQuestions = 10;
constexpr double kLookSeconds = 0.6;   // the row and the buttons have popped in
constexpr double kShakeSeconds = 0.7;  // a wrong answer's shake
constexpr double kChangeSeconds = 7.0; // the next question comes five seconds after the right tap

class QuizPlayer : public AutoplayPlayer {
  public:
    Status step(AutoplayContext& ctx) override {
        if (ctx.shown("Panel")) {
            if (done_ < kQuestions)
                return fail("the end panel came after " + std::to_string(done_) + " questions");
            return Status::Done;
        }
        if (wait_.running(ctx)) return Status::Playing;
        const std::string row = rowText(ctx);
        if (row == lastRow_) { // each number is asked once, so a new question is a new row
            if (GameTimeWait::now(ctx) - answeredAt_ > kChangeSeconds)
                return fail("no new question after \"" + lastRow_ + "\"");
            return Status::Playing;
        }
        if (!looked_) {
            looked_ = true;
            wait_.start(ctx, kLookSeconds);
            return Status::Playing;
        }
        const auto missing = missingNumber(ctx);
        if (!missing) return fail("cannot read the row \"" + row + "\"");
        eng::SceneObject *right = nullptr, *wrong = nullptr;
        for (const char* name : {"Cevap1", "Cevap2", "Cevap3"}) {
            eng::SceneObject* button = ctx.shown(name);
            if (!button) continue;
            (ctx.labelText(*button) == std::to_string(*missing) ? right : wrong) = button;
        }
        if (!right) return fail("no answer shows " + std::to_string(*missing) + " for \"" + row + "\"");
        if (done_ % 3 == 1 && wrong && !triedWrong_) {
            triedWrong_ = true;
            wait_.start(ctx, kShakeSeconds);
            return tap(ctx, *wrong);
        }
        lastRow_ = row;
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

    static std::string cell(AutoplayContext& ctx, int k) {
        const eng::SceneObject* u = ctx.shown("u" + std::to_string(k));
        return u ? ctx.labelText(*u) : std::string();
    }
    static std::string rowText(AutoplayContext& ctx) {
        return cell(ctx, 1) + " " + cell(ctx, 2) + " " + cell(ctx, 3);
    }
    // The row counts up by one; the "?" stands for the number in its place.
    static std::optional<int> missingNumber(AutoplayContext& ctx) {
        for (int k = 1; k <= 3; ++k) {
            if (cell(ctx, k) != "?") continue;
            const int known = k == 1 ? 2 : 1;
            const auto v = readNumber(cell(ctx, known));
            if (!v) return std::nullopt;
            return *v + (k - known);
        }
        return std::nullopt;
    }

    Status tap(AutoplayContext& ctx, const eng::SceneObject& button) {
        const auto at = ctx.screenOf(button);
        if (!at) return fail("answer " + button.name + " is off the screen");
        ctx.tap(*at);
        return Status::Playing;
    }

    GameTimeWait wait_;
    std::string lastRow_ = "  "; // the row answered last (three empty cells before the first)
    double answeredAt_ = 0;      // game time of the last right tap
    int done_ = 0;
    bool looked_ = false;
    bool triedWrong_ = false;
};

} // namespace

std::unique_ptr<AutoplayPlayer> makeQuizPlayer() { return std::make_unique<QuizPlayer>(); }

} // namespace fn

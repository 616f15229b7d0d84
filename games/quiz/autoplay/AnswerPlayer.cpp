/*
 * Answers one question after another, making at most one tap per step() call. An open Panel ends
 * the run and a running wait holds it; otherwise question(), answer() and buttons() of the
 * subclass tell what to tap. The progress within a question lives in looked_ and triedWrong_,
 * which the right tap clears.
 */
#include "games/quiz/autoplay/AnswerPlayer.h"

namespace fn {

namespace {

constexpr double kShakeSeconds = 0.7;  // a wrong button's shake
constexpr double kChangeSeconds = 7.0; // the next question comes five seconds after the right tap

} // namespace

AutoplayPlayer::Status AnswerPlayer::step(AutoplayContext& ctx) {
    if (ctx.shown("Panel")) {
        if (done_ < kQuestions)
            return fail("the end panel came after " + std::to_string(done_) + " questions");
        return Status::Done;
    }
    if (wait_.running(ctx)) return Status::Playing;
    const std::string asked = question(ctx);
    if (asked.empty() || asked == last_) {
        // answeredAt_ starts at 0, so the first question too must appear by game time 7.
        if (GameTimeWait::now(ctx) - answeredAt_ > kChangeSeconds)
            return fail("no new question after \"" + last_ + "\"");
        return Status::Playing;
    }
    if (!looked_) { // let the question pop in (and be heard) before choosing
        looked_ = true;
        wait_.start(ctx, lookSeconds_);
        return Status::Playing;
    }
    const auto right = answer(ctx, asked);
    if (!right) return Status::Failed;
    eng::SceneObject *rightButton = nullptr, *wrongButton = nullptr;
    for (eng::SceneObject* button : buttons(ctx))
        (ctx.labelText(*button) == std::to_string(*right) ? rightButton : wrongButton) = button;
    if (!rightButton) return fail("no button shows " + std::to_string(*right) + " for \"" + asked + "\"");
    // The wrong tap leaves last_ and looked_ alone, so once the shake is over the same question
    // goes straight on to the right button.
    if (triesWrongFirst(done_, *right) && wrongButton && !triedWrong_) {
        triedWrong_ = true;
        wait_.start(ctx, kShakeSeconds);
        return tap(ctx, *wrongButton);
    }
    last_ = asked;
    ++done_;
    answeredAt_ = GameTimeWait::now(ctx);
    looked_ = triedWrong_ = false;
    return tap(ctx, *rightButton);
}

AutoplayPlayer::Status AnswerPlayer::tap(AutoplayContext& ctx, const eng::SceneObject& button) {
    const auto at = ctx.screenOf(button);
    if (!at) return fail("button " + button.path() + " is off the screen");
    ctx.tap(*at);
    return Status::Playing;
}

} // namespace fn

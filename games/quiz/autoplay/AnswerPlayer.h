#pragma once
// What both quiz levels' players do: wait for a new question, look at it a moment, work out the
// answer from what the screen shows, tap the button showing it (now and then a wrong one first,
// watching it shake), and stop at the end panel after the last question.
#include "games/quiz/autoplay/GameTimeWait.h"
#include "shell/autoplay/Autoplay.h"

#include <optional>
#include <string>
#include <vector>

namespace fn {

class AnswerPlayer : public AutoplayPlayer {
  public:
    Status step(AutoplayContext& ctx) final;

  protected:
    static constexpr int kQuestions = 10;
    explicit AnswerPlayer(double lookSeconds) : lookSeconds_(lookSeconds) {}

    // The question on the screen as text that differs from one question to the next; empty while
    // there is none.
    virtual std::string question(AutoplayContext& ctx) = 0;
    // Its answer, or nullopt after fail() when the screen does not tell it.
    virtual std::optional<int> answer(AutoplayContext& ctx, const std::string& question) = 0;
    // The shown answer buttons of the question.
    virtual std::vector<eng::SceneObject*> buttons(AutoplayContext& ctx) = 0;
    // Whether to tap a wrong button first, `answered` questions in.
    virtual bool triesWrongFirst(int answered, int answer) const = 0;

  private:
    Status tap(AutoplayContext& ctx, const eng::SceneObject& button);

    const double lookSeconds_;
    GameTimeWait wait_;
    std::string last_;      // the question answered last
    double answeredAt_ = 0; // game time of the last right tap
    int done_ = 0;
    bool looked_ = false;
    bool triedWrong_ = false;
};

} // namespace fn

#pragma once
#include "shell/autoplay/Autoplay.h"

namespace fn {

// Plays the cup tower as a child would: watches the hanging cup sway and taps it when it is over
// the cup on top of the tower (the first one over the middle of the screen). After a failure it
// presses restart and builds again. The rough plan lets go as soon as the cup is roughly over the
// tower, as a hasty child would; the losing plan stacks two cups and lets the third sink.
class CupPlayer : public AutoplayPlayer {
  public:
    enum class Plan { Win, Rough, Lose };
    static constexpr int kLoseAt = 3; // the cup the losing plan never taps
    static constexpr int kMaxRestarts = 3;

    explicit CupPlayer(Plan plan) : plan_(plan) {}
    Status step(AutoplayContext& ctx) override;

  private:
    Plan plan_;
    int tapped_ = 0; // the number of the cup dropped last in this attempt
    int restarts_ = 0;
    int watching_ = 0; // the hanging cup seen in the last step
    float lastDx_ = 0; // its distance from the tower's axis then, world units
};

} // namespace fn

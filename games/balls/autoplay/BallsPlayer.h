#pragma once
#include "shell/autoplay/Autoplay.h"

namespace fn {

// Plays the numbered balls level as a child would: finds the ball that shows the next number and
// taps it, from 1 to 12, then waits for the end panel.
class BallsPlayer : public AutoplayPlayer {
  public:
    Status step(AutoplayContext& ctx) override;

  private:
    int next_ = 1;
    int waited_ = 0; // frames spent looking for the next ball, or waiting for the panel after 12
};

} // namespace fn

#pragma once
// A player's waits, counted in game seconds so that they last as long at any frame rate.
#include "shell/autoplay/Autoplay.h"

namespace fn {

class GameTimeWait {
  public:
    void start(AutoplayContext& ctx, double seconds) { until_ = now(ctx) + seconds; }
    bool running(AutoplayContext& ctx) const { return now(ctx) < until_; }
    static double now(AutoplayContext& ctx) { return ctx.engine().clock.time; }

  private:
    double until_ = 0;
};

} // namespace fn

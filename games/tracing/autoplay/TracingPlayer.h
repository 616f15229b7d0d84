#pragma once
#include "shell/autoplay/Autoplay.h"

#include "platform/core/ObjectRef.h"

#include <deque>
#include <vector>

namespace fn {

// Traces the numbers as a child would: puts the finger on the first point of the stroke on the
// screen, moves along its points in small steps and lifts after the last; presses "devam" when it
// shows, and draws a loop on the end panel. One early stroke strays off the points and one lifts half way, so
// both restarts are played, and each is then traced again.
class TracingPlayer : public AutoplayPlayer {
  public:
    Status step(AutoplayContext& ctx) override;

  private:
    enum class Gesture { Trace, Stray, LiftEarly };
    void plan(AutoplayContext& ctx, const std::vector<eng::Vec2>& points, Gesture how);
    Gesture nextGesture();
    void scribble(AutoplayContext& ctx);

    std::deque<eng::PointerInput> events_; // one a frame; an empty move is a frame of waiting
    int gestures_ = 0;                     // strokes begun so far
    int idle_ = 0;                         // frames with nothing to trace or press
    bool drewOnPanel_ = false;
};

} // namespace fn

#pragma once
#include "shell/autoplay/Autoplay.h"

#include <optional>
#include <vector>

namespace fn {

// Plays the runner as a child would: waits until the character stands, reads the numbers on the
// targets on the screen and taps the one that comes next. Once, on the first group, it taps a wrong
// number first and watches the character faint.
class RunnerPlayer : public AutoplayPlayer {
  public:
    Status step(AutoplayContext& ctx) override;

  private:
    // The shown targets drawn at full size (not yet in the row), whose number is on the screen.
    struct Seen {
        eng::SceneObject* target;
        eng::Vec2 at;
        int number;
    };
    std::vector<Seen> targetsOnScreen(AutoplayContext& ctx) const;
    int collected(AutoplayContext& ctx) const; // numbers already gliding in or sitting in the row
    bool standing(AutoplayContext& ctx);

    std::optional<eng::Vec2> lastPlayerAt_;
    int stillFrames_ = 0; // frames the character has not moved
    int idleFrames_ = 0;  // frames without progress
    int progress_ = 0;    // numbers collected when progress was last seen
    bool wrongDone_ = false;
};

} // namespace fn

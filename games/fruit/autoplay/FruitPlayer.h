#pragma once
#include "shell/autoplay/Autoplay.h"

#include <array>
#include <optional>
#include <string>

namespace fn {

// Plays the fruit level as a child would: counts the fruit shown in the row beside each slot, reads
// the numbers on the digit pieces and drags the piece with a row's count into that row's slot, then
// taps "devam". In the first round that allows it, it swaps two pieces on purpose, so one answer is
// judged wrong before it answers right.
class FruitPlayer : public AutoplayPlayer {
  public:
    Status step(AutoplayContext& ctx) override;

  private:
    struct Board; // what the screen shows this frame
    std::optional<Board> look(AutoplayContext& ctx);

    bool wrongDone_ = false;
    // The pieces (by index) planned for slots 0..2 in the wrong answer; -1: no plan.
    std::array<int, 3> wrongPlan_{-1, -1, -1};
};

} // namespace fn

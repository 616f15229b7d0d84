#pragma once
#include "shell/autoplay/Autoplay.h"

#include <array>

namespace fn {

// Plays the coin level as a child would, reading the five target numbers and counting the coins in
// each stack on the screen, and dragging coins off the top of the heap onto the place where a
// slot's next coin goes. It first puts one coin too many into a slot, so that the slots are judged
// wrong once the heap is empty; then it fills the emptied slots again, right this time.
class CoinsPlayer : public AutoplayPlayer {
  public:
    Status step(AutoplayContext& ctx) override;

  private:
    static constexpr int kSlots = 5;
    struct Look;
    bool look(AutoplayContext& ctx, Look& out) const;

    int over_ = -2;           // the slot filled one too many; -1 when every target is ten; -2 unread
    bool overFilled_ = false; // it held one coin too many
    bool correcting_ = false; // the judgement has emptied it: fill every slot to its target now
    int idle_ = 0;            // frames with nothing to do
    int drags_ = 0;
};

} // namespace fn

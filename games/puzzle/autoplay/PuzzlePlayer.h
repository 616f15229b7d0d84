#pragma once
#include "shell/autoplay/Autoplay.h"

#include <optional>
#include <string>

namespace fn {

// Plays the number puzzle as a child would: looks at the piece lying on the start point, reads its
// number, finds the outline on the board that shows the same number and drags the piece there. The
// very first piece is let go halfway first, falls back to the start point, and is then laid right.
class PuzzlePlayer : public AutoplayPlayer {
  public:
    Status step(AutoplayContext& ctx) override;

  private:
    enum class Next { Look, Lay, CheckBack, CheckLaid };
    struct Seen {
        std::string number; // what the piece shows
        eng::Vec2 piece;    // window pixels
        eng::Vec2 place;    // the outline showing that number
    };
    std::optional<Seen> look(AutoplayContext& ctx, std::string& why) const;

    Next next_ = Next::Look;
    Seen seen_;
    bool droppedShort_ = false;
    int laid_ = 0;
    int waited_ = 0; // frames spent looking for a dealt piece
};

} // namespace fn

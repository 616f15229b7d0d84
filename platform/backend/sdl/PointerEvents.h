#pragma once
#include "platform/input/Input.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace eng {

// The game's one pointer from SDL events: the left mouse button, or the first finger that touches
// until it lifts; other fingers meanwhile are ignored. Positions come out in output pixels (mouse
// positions are in window points, touch positions normalised to the window).
//
// A finger that lands near the screen's edge and stays where it landed is taken for a resting palm
// or a hand holding the device: a finger that touches meanwhile takes the pointer over, and lifting
// it after a rest is no release (cancelled, so the button under it does not click).
class PointerEvents {
  public:
    static constexpr float kEdgeBand = 32;  // window points from any edge
    static constexpr Uint32 kRestMs = 1000; // a still edge touch held this long is a rest
    struct Frame {
        float pointScale = 1;        // output pixels per window point
        float width = 1, height = 1; // output pixels
    };
    std::vector<PointerInput> translate(const SDL_Event& e, const Frame& frame);
    // The window lost the pointer (focus gone): a press in progress ends where it was, cancelled,
    // since the user never lifted it.
    std::optional<PointerInput> cancel();

  private:
    PointerInput emit(PointerType type, Vec2 at);

    bool mouseDown_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool resting_ = false; // the finger landed near the edge and has not left that place
    Vec2 landed_;
    Uint32 landedAt_ = 0; // SDL's event time, milliseconds
    Vec2 last_;
};

} // namespace eng

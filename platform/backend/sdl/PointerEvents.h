#pragma once
#include "platform/input/Input.h"

#include <SDL.h>

#include <optional>

namespace eng {

// The game's one pointer from SDL events: the left mouse button, or the first finger that touches
// until it lifts. Positions come out in output pixels (mouse positions are in window points, touch
// positions normalised to the window).
class PointerEvents {
  public:
    struct Frame {
        float pointScale = 1;        // output pixels per window point
        float width = 1, height = 1; // output pixels
    };
    std::optional<PointerInput> translate(const SDL_Event& e, const Frame& frame);
    // The window lost the pointer (focus gone): a press in progress ends where it was, cancelled,
    // since the user never lifted it.
    std::optional<PointerInput> cancel();

  private:
    std::optional<PointerInput> emit(PointerType type, float x, float y);

    bool mouseDown_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    Vec2 last_;
};

} // namespace eng

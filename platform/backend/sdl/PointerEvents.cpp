/*
 * Merges mouse and touch into one stream of down, move, up and cancel, already in output pixels.
 * translate takes each SDL event and drops those that do not belong to the current press; emit
 * remembers the position it sends so that cancel can end the press there. mouseDown_ and
 * fingerDown_ are never both true, as a press of one kind shuts out the other.
 */
#include "platform/backend/sdl/PointerEvents.h"

namespace eng {

std::optional<PointerInput> PointerEvents::emit(PointerType type, float x, float y) {
    last_ = {x, y};
    return PointerInput{type, x, y};
}

std::optional<PointerInput> PointerEvents::translate(const SDL_Event& e, const Frame& f) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events too; their mouse copies would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // A repeated state is dropped, such as the release that arrives after cancel already ended
        // the press.
        if (down == mouseDown_) break;
        mouseDown_ = down;
        return emit(down ? PointerType::Down : PointerType::Up, float(e.button.x) * f.pointScale,
                    float(e.button.y) * f.pointScale);
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
        return emit(PointerType::Move, float(e.motion.x) * f.pointScale, float(e.motion.y) * f.pointScale);
    case SDL_FINGERDOWN:
        if (fingerDown_ || mouseDown_) break;
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        // Touch positions run from 0 to 1: 0.25 in a frame 800 wide gives 200.
        return emit(PointerType::Down, e.tfinger.x * f.width, e.tfinger.y * f.height);
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
        fingerDown_ = e.type == SDL_FINGERMOTION;
        return emit(fingerDown_ ? PointerType::Move : PointerType::Up, e.tfinger.x * f.width,
                    e.tfinger.y * f.height);
    default:
        break;
    }
    return std::nullopt;
}

std::optional<PointerInput> PointerEvents::cancel() {
    if (!mouseDown_ && !fingerDown_) return std::nullopt;
    mouseDown_ = fingerDown_ = false;
    return emit(PointerType::Cancel, last_.x, last_.y);
}

} // namespace eng

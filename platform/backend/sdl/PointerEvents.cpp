/*
 * Merges mouse and touch events into one pointer whose presses and releases pair up. translate
 * lets either the mouse button or one finger hold the pointer and drops what the other sends
 * meanwhile. Each result passes through emit, which remembers the position that cancel later
 * reports.
 */
#include "platform/backend/sdl/PointerEvents.h"

namespace eng {

namespace {

// The band grows with the pixel density: at a pointScale of 2 it is 64 output pixels, so in a
// width of 1920 an x of 1857 is near the edge and 1856 is not.
bool nearEdge(Vec2 at, const PointerEvents::Frame& f) {
    const float band = PointerEvents::kEdgeBand * f.pointScale;
    return at.x < band || at.y < band || at.x > f.width - band || at.y > f.height - band;
}

} // namespace

PointerInput PointerEvents::emit(PointerType type, Vec2 at) {
    last_ = at;
    return PointerInput{type, at.x, at.y};
}

std::vector<PointerInput> PointerEvents::translate(const SDL_Event& e, const Frame& f) {
    std::vector<PointerInput> out;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events too; their mouse copies would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // Drops a release whose press was ignored or already ended by cancel.
        if (down == mouseDown_) break;
        mouseDown_ = down;
        out.push_back(emit(down ? PointerType::Down : PointerType::Up,
                           {float(e.button.x) * f.pointScale, float(e.button.y) * f.pointScale}));
        break;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
        out.push_back(
            emit(PointerType::Move, {float(e.motion.x) * f.pointScale, float(e.motion.y) * f.pointScale}));
        break;
    case SDL_FINGERDOWN: {
        if (mouseDown_ || (fingerDown_ && !resting_)) break;
        // Goes before the new finger's state is set, since cancel clears fingerDown_ and reports
        // the old finger's last place. It has a value here because a finger is down.
        if (fingerDown_) out.push_back(*cancel()); // the palm gives way
        const Vec2 at{e.tfinger.x * f.width, e.tfinger.y * f.height};
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        resting_ = nearEdge(at, f);
        landed_ = at;
        landedAt_ = e.tfinger.timestamp;
        out.push_back(emit(PointerType::Down, at));
        break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
        const Vec2 at{e.tfinger.x * f.width, e.tfinger.y * f.height};
        // Checked for the lift as well as for moves. Once cleared, resting_ stays so until another
        // finger lands, even if this one returns.
        if ((at - landed_).length() > Input::kDragThreshold * f.pointScale) resting_ = false;
        if (e.type == SDL_FINGERMOTION) {
            out.push_back(emit(PointerType::Move, at));
            break;
        }
        fingerDown_ = false;
        // For a finger that stayed, landed at 5000 and lifted at 6000 gives Cancel, at 5999 Up.
        // The unsigned difference stays right when the timestamp wraps.
        const bool rested = resting_ && e.tfinger.timestamp - landedAt_ >= kRestMs;
        out.push_back(emit(rested ? PointerType::Cancel : PointerType::Up, at));
        break;
    }
    default:
        break;
    }
    return out;
}

std::optional<PointerInput> PointerEvents::cancel() {
    if (!mouseDown_ && !fingerDown_) return std::nullopt;
    mouseDown_ = fingerDown_ = false;
    return emit(PointerType::Cancel, last_);
}

} // namespace eng

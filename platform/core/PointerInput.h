#pragma once

namespace eng {

// Cancel ends a press the user did not lift (the window lost the pointer): a release that clicks
// nothing.
enum class PointerType { Down, Move, Up, Cancel };

// A raw pointer event from the backend: the first touch or the left mouse button, window pixels with
// the origin top left.
struct PointerInput {
    PointerType type = PointerType::Down;
    float x = 0, y = 0;
};

} // namespace eng

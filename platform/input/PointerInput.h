#pragma once

namespace eng {

enum class PointerType { Down, Move, Up };

// A raw pointer event from the backend: the first touch or the left mouse button, window pixels with
// the origin top left.
struct PointerInput {
    PointerType type = PointerType::Down;
    float x = 0, y = 0;
};

} // namespace eng

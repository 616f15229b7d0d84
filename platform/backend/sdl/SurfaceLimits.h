#pragma once

namespace eng {

// Pixels a side of the largest surface the backend makes from a file: wider or taller than any
// screen, where a few bytes of a file would cost seconds and gigabytes.
constexpr int kMaxSurfaceSide = 8192;

} // namespace eng

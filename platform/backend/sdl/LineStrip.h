#pragma once
#include "platform/render/DrawList.h"

#include <SDL.h>

#include <vector>

namespace eng {

// The triangles of a polyline whose width goes from its start width to its end width along its
// length, with mitred joins (clamped at sharp corners) and round ends.
std::vector<SDL_Vertex> lineStrip(const DrawLine& line);

} // namespace eng

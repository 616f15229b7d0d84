#pragma once
#include "platform/render/DrawList.h"

#include <SDL.h>

#include <functional>
#include <vector>

namespace eng {

// Where two draw lists of the same size paint different pixels, as a few rectangles of the window.
// The items both lists hold in the same order paint the same pixels; every other item, of either
// list, marks the box it covers. Outside the rectangles a pixel is covered by the same items in the
// same order in both lists, so it keeps its colour.
using ItemBounds = std::function<SDL_FRect(const DrawItem&)>;
std::vector<SDL_Rect> changedAreas(const DrawList& before, const DrawList& after, const ItemBounds& bounds);

} // namespace eng

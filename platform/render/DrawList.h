#pragma once
// What a frame draws, in back-to-front order, resolved to window pixels (origin top left) so that
// a backend only draws and a test only counts.
#include "core/Math.h"

#include <string>
#include <variant>
#include <vector>

namespace eng {

// Corners in window pixels: bottom left, bottom right, top right, top left of the picture.
struct Quad {
    Vec2 p[4];
};

struct DrawFill { // a plain rectangle (camera background, letterbox bars, dimming)
    float x = 0, y = 0, w = 0, h = 0;
    Color color;
};

struct DrawImage { // a sprite, UI image or particle: an SVG (or PNG) picture on a quad
    std::string texture; // asset path
    Quad quad;
    Color tint;
    float pixelHeight = 0; // on-screen height, so the backend rasterises an SVG at the right size
};

struct DrawText {
    std::string text; // UTF-8
    std::string font; // asset path of the TTF
    float pixelSize = 32;
    Color face;
    Color outline;          // alpha 0: no outline
    float outlineWidth = 0; // pixels
    Vec2 anchor;            // window pixels; the text's alignment point
    Vec2 align{0.5f, 0.5f}; // 0 left/top .. 1 right/bottom of the text block around the anchor
    float rotation = 0;     // degrees, counter-clockwise on screen
    float maxWidth = 0;     // pixels; 0: no wrapping
};

struct DrawLine { // polyline with a width going from start to end
    std::vector<Vec2> points;
    float startWidth = 1, endWidth = 1; // pixels
    Color color;
};

using DrawItem = std::variant<DrawFill, DrawImage, DrawText, DrawLine>;

struct DrawList {
    int width = 0, height = 0; // window pixels
    Color clear{0, 0, 0, 1};
    std::vector<DrawItem> items;
    void clearItems() { items.clear(); }
};

} // namespace eng

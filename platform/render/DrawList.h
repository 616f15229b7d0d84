#pragma once
// What a frame draws, in back-to-front order, resolved to window pixels (origin top left) so that
// a backend only draws and a test only counts.
//
// How a backend draws each item:
//  - The list starts with `clear`, then every item in order, each blended over what is there
//    (straight alpha, "source over").
//  - DrawFill: an axis-aligned rectangle of `color`.
//  - DrawImage: a picture mapped onto `quad`, any convex quad (rotated, squashed, mirrored).
//    Picture corners go to quad corners: bottom left -> p[0], bottom right -> p[1], top right -> p[2],
//    top left -> p[3]; a mirrored picture is a quad given in the other order, so the backend never
//    flips by itself. Every pixel of the picture is multiplied by `tint` (alpha too). An empty
//    `texture` is a solid quad of `tint` (plain UI images, particles without a picture).
//    An SVG is rasterised about `pixelHeight` pixels tall (width from its own aspect) and may be
//    cached per (texture, rounded height). With `pixelSnap`, an upright picture is rasterised that
//    tall exactly and, where its raster is within a pixel of the quad's size, copied pixel for pixel
//    to the whole pixel nearest the quad's corner.
//  - DrawText: the text set in `font` at `pixelSize` (the font size in pixels, as a TTF font is
//    opened at), in `face`. With `outline` alpha above 0 and `outlineWidth` above 0, an outline of
//    that many pixels in `outline` is drawn under the face. Lines break at "\n", and at spaces
//    where a line would pass `maxWidth` (0: never). The block is as wide as its widest line and as
//    tall as its lines; each line sits within the block by `align.x` (0 left, 0.5 centred,
//    1 right). The block's point at `align` (0 left/top .. 1 right/bottom) is put on `anchor`, and
//    the block is turned by `rotation` degrees (counter-clockwise on screen) about `anchor`.
//  - DrawLine: a polyline through `points`, its width going evenly along its length from
//    `startWidth` to `endWidth` pixels, in `color`, with round joins and ends.
#include "platform/core/Math.h"

#include <string>
#include <variant>
#include <vector>

namespace eng {

// Corners in window pixels: bottom left, bottom right, top right, top left of the picture.
struct Quad {
    Vec2 p[4];
    friend bool operator==(const Quad&, const Quad&) = default;
};

struct DrawFill { // a plain rectangle (camera background, letterbox bars, dimming)
    float x = 0, y = 0, w = 0, h = 0;
    Color color;
    friend bool operator==(const DrawFill&, const DrawFill&) = default;
};

struct DrawImage {       // a sprite, UI image or particle: an SVG (or PNG) picture on a quad
    std::string texture; // asset path; empty: a solid quad of `tint`
    Quad quad;
    Color tint;
    float pixelHeight = 0;  // on-screen height, so the backend rasterises an SVG at the right size
    bool pixelSnap = false; // drawn at whole pixels, from a raster `pixelHeight` (rounded) tall
    friend bool operator==(const DrawImage&, const DrawImage&) = default;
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
    friend bool operator==(const DrawText&, const DrawText&) = default;
};

struct DrawLine { // polyline with a width going from start to end
    std::vector<Vec2> points;
    float startWidth = 1, endWidth = 1; // pixels
    Color color;
    friend bool operator==(const DrawLine&, const DrawLine&) = default;
};

using DrawItem = std::variant<DrawFill, DrawImage, DrawText, DrawLine>;

struct DrawList {
    int width = 0, height = 0; // window pixels
    Color clear{0, 0, 0, 1};
    std::vector<DrawItem> items;
    void clearItems() { items.clear(); }
    // Equal lists paint the same picture, so a window need not paint a list equal to its last one.
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

} // namespace eng

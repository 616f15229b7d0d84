/*
 * Turns a line through several points, its width running from startWidth to endWidth, into a plain
 * triangle list for SDL_RenderGeometry. lineStrip() drops points that nearly coincide, measures
 * the distance along the rest, sets a left and a right edge point at each, then emits two
 * triangles per segment and a fan at each end. The filtering has to come first, because later
 * divisions by segment length and total length rely on it.
 */
#include "platform/backend/sdl/LineStrip.h"

#include "platform/backend/sdl/SdlColor.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

Vec2 normalOf(Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float len = d.length();
    return {-d.y / len, d.x / len};
}

// DrawListPainter::bounds() grows a line's box by its full width on the strength of this limit, so
// raising it means growing that box too.
constexpr float kMiterLimit = 2; // times the half width
constexpr int kCapSegments = 10; // triangles in the half disc that rounds each end

} // namespace

std::vector<SDL_Vertex> lineStrip(const DrawLine& line) {
    std::vector<Vec2> pts;
    for (Vec2 p : line.points)
        if (pts.empty() || (p - pts.back()).length() > 1e-3f) pts.push_back(p);
    std::vector<SDL_Vertex> out;
    if (pts.size() < 2) return out;

    std::vector<float> along(pts.size(), 0);
    for (std::size_t i = 1; i < pts.size(); ++i)
        along[i] = along[i - 1] + (pts[i] - pts[i - 1]).length();
    const float total = along.back();

    // Left and right edge points at each point of the line.
    std::vector<Vec2> left(pts.size()), right(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // The width follows distance, not point index: from 2 to 6, a point halfway along gets
        // width 4, so half is 2.
        const float half = lerp(line.startWidth, line.endWidth, along[i] / total) / 2;
        Vec2 n;
        float scale = 1;
        if (i == 0) {
            n = normalOf(pts[0], pts[1]);
        } else if (i + 1 == pts.size()) {
            n = normalOf(pts[i - 1], pts[i]);
        } else {
            const Vec2 n0 = normalOf(pts[i - 1], pts[i]), n1 = normalOf(pts[i], pts[i + 1]);
            const Vec2 sum = n0 + n1;
            const float len = sum.length();
            // On a full reversal the two normals cancel out, so the next segment's normal stands
            // in.
            n = len > 1e-4f ? sum * (1 / len) : n1;
            const float cosHalf = n.x * n1.x + n.y * n1.y;
            // A right-angle turn gives cosHalf 0.71 and scale 1.41, which keeps both segments at
            // full width; turns sharper than 120 degrees are cut off at the limit.
            scale = std::min(1 / std::max(cosHalf, 1e-4f), kMiterLimit);
        }
        left[i] = pts[i] + n * (half * scale);
        right[i] = pts[i] - n * (half * scale);
    }

    const SDL_Color c = toSdlColor(line.color);
    auto vertex = [&](Vec2 p) { return SDL_Vertex{{p.x, p.y}, c, {0, 0}}; };
    out.reserve((pts.size() - 1) * 6 + 2 * kCapSegments * 3);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        for (Vec2 p : {left[i], right[i], left[i + 1], right[i], right[i + 1], left[i + 1]})
            out.push_back(vertex(p));
    }
    // Round ends: a half disc beyond each end, turning from its left edge point to its right one.
    auto cap = [&](Vec2 centre, Vec2 from, Vec2 outward) {
        const Vec2 r = from - centre;
        const float radius = r.length();
        if (radius <= 0) return;
        Vec2 prev = from;
        for (int k = 1; k <= kCapSegments; ++k) {
            // Steps of 18 degrees: k = 5 lies straight outward, and k = 10 lands on the right edge
            // point.
            const float a = 180 * kDegToRad * float(k) / kCapSegments;
            const float c = std::cos(a), s = std::sin(a);
            const Vec2 p = centre + r * c + outward * (radius * s);
            for (Vec2 q : {centre, prev, p})
                out.push_back(vertex(q));
            prev = p;
        }
    };
    const Vec2 startDir = (pts[0] - pts[1]) * (1 / (pts[0] - pts[1]).length());
    const std::size_t e = pts.size() - 1;
    const Vec2 endDir = (pts[e] - pts[e - 1]) * (1 / (pts[e] - pts[e - 1]).length());
    cap(pts[0], left[0], startDir);
    cap(pts[e], left[e], endDir);
    return out;
}

} // namespace eng

#include "DrawListPainter.h"

#include "LineStrip.h"
#include "SdlColor.h"

#include <cmath>

namespace eng {

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, Engine& engine)
    : renderer_(renderer), textures_(renderer, engine), texts_(renderer, engine) {}

void DrawListPainter::paint(const DrawList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A resize shows for one frame before the engine lays out for it: stretch rather than crop.
    if (list.width > 0 && list.height > 0)
        SDL_RenderSetScale(renderer_, float(w) / float(list.width), float(h) / float(list.height));
    const SDL_Color clear = toSdlColor(list.clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : list.items)
        std::visit(
            [this](const auto& d) {
                using T = std::decay_t<decltype(d)>;
                if constexpr (std::is_same_v<T, DrawFill>)
                    fill(d);
                else if constexpr (std::is_same_v<T, DrawImage>)
                    image(d);
                else if constexpr (std::is_same_v<T, DrawText>)
                    text(d);
                else
                    line(d);
            },
            item);
    textures_.endFrame();
    texts_.endFrame();
}

void DrawListPainter::fill(const DrawFill& f) {
    const SDL_Color c = toSdlColor(f.color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{f.x, f.y, f.w, f.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void DrawListPainter::image(const DrawImage& d) {
    if (SDL_Texture* t = textures_.get(d.texture, d.pixelHeight)) quad(t, d.quad, toSdlColor(d.tint));
}

void DrawListPainter::text(const DrawText& t) {
    const TextRun& run = texts_.get(t);
    if (!run.texture) return;
    const float w = float(run.w), h = float(run.h);
    const float left = -t.align.x * w, top = -t.align.y * h;
    // Counter-clockwise on screen, where y points down.
    const float a = t.rotation * kDegToRad, c = std::cos(a), s = std::sin(a);
    auto at = [&](float x, float y) { return Vec2{t.anchor.x + x * c + y * s, t.anchor.y - x * s + y * c}; };
    const Quad q{{at(left, top + h), at(left + w, top + h), at(left + w, top), at(left, top)}};
    SDL_Color face{255, 255, 255, toByte(t.face.a)};
    quad(run.texture, q, face);
}

void DrawListPainter::line(const DrawLine& l) {
    const auto v = lineStrip(l);
    if (!v.empty()) SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), nullptr, 0);
}

void DrawListPainter::quad(SDL_Texture* texture, const Quad& q, SDL_Color color) {
    // Four triangles around the centre, not two: SDL's software renderer copies two triangles that
    // make an upright rectangle as a rectangle, and that copy loses a quarter turn.
    static constexpr SDL_FPoint uv[5] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}, {0.5f, 0.5f}};
    static constexpr int order[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    const Vec2 centre = (q.p[0] + q.p[2]) * 0.5f;
    SDL_Vertex v[5];
    for (int i = 0; i < 4; ++i)
        v[i] = {{q.p[i].x, q.p[i].y}, color, uv[i]};
    v[4] = {{centre.x, centre.y}, color, uv[4]};
    SDL_RenderGeometry(renderer_, texture, v, 5, order, 12);
}

} // namespace eng

#include "platform/backend/sdl/DrawListPainter.h"

#include "platform/backend/sdl/LineStrip.h"
#include "platform/backend/sdl/SdlColor.h"

#include <algorithm>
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
    if (d.texture.empty())
        quad(nullptr, d.quad, toSdlColor(d.tint)); // a solid quad of its tint
    else if (SDL_Texture* t = textures_.get(d.texture, d.pixelHeight))
        quad(t, d.quad, toSdlColor(d.tint));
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

namespace {
bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }
} // namespace

void DrawListPainter::quad(SDL_Texture* texture, const Quad& q, SDL_Color color) {
    // Pictures on rectangles (all of them but sheared ones) go through the texture copy: SDL 2.26's
    // software renderer maps textures wrongly on large triangles, and crashed on window-sized ones.
    const Vec2* p = q.p;
    const Vec2 across = p[1] - p[0], up = p[3] - p[0]; // the picture's x and y axes on screen
    const float w = across.length(), h = up.length();
    const bool upright =
        near(p[0].y, p[1].y) && near(p[2].y, p[3].y) && near(p[0].x, p[3].x) && near(p[1].x, p[2].x);
    const bool rectangle = std::fabs(across.x * up.x + across.y * up.y) < 0.01f * w * h;
    if (!texture && upright) {
        const SDL_FRect dst{std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), w, h};
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    if (texture && rectangle) {
        const Vec2 centre = (p[0] + p[2]) * 0.5f;
        const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        double angle = 0;
        int flip = 0;
        if (upright) {
            flip = (p[1].x < p[0].x ? SDL_FLIP_HORIZONTAL : 0) | (p[0].y < p[3].y ? SDL_FLIP_VERTICAL : 0);
        } else {
            angle = std::atan2(across.y, across.x) / kDegToRad; // clockwise on screen, as SDL turns
            if (across.x * up.y - across.y * up.x > 0) flip = SDL_FLIP_VERTICAL; // a mirrored picture
        }
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr, SDL_RendererFlip(flip));
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    // One triangle a call: given two triangles at once, SDL 2.26 takes some turned quads for
    // upright rectangles and draws them as such.
    static constexpr SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{p[i].x, p[i].y}, color, uv[i]};
    const SDL_Vertex first[3] = {v[0], v[1], v[2]}, second[3] = {v[0], v[2], v[3]};
    SDL_RenderGeometry(renderer_, texture, first, 3, nullptr, 0);
    SDL_RenderGeometry(renderer_, texture, second, 3, nullptr, 0);
}

} // namespace eng

#include "platform/backend/sdl/DrawListPainter.h"

#include "platform/backend/sdl/LineStrip.h"
#include "platform/backend/sdl/SdlColor.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace eng {

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, Engine& engine, const RasterCache* disk,
                                 PictureMaker* pictures)
    : renderer_(renderer), textures_(renderer, engine, disk, pictures), texts_(renderer, engine) {}

void DrawListPainter::paint(const DrawList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A resize shows for one frame before the engine lays out for it: stretch rather than crop.
    if (list.width > 0 && list.height > 0)
        SDL_RenderSetScale(renderer_, float(w) / float(list.width), float(h) / float(list.height));
    const float lw = list.width > 0 ? float(list.width) : float(w),
                lh = list.height > 0 ? float(list.height) : float(h);
    paintArea(list, {0, 0, lw, lh}, boxesOf(list));
    endFrame(list);
}

void DrawListPainter::paintAreas(const DrawList& list, const std::vector<SDL_Rect>& areas, const Base& base) {
    SDL_RenderSetScale(renderer_, 1, 1);
    const auto boxes = boxesOf(list);
    for (const SDL_Rect& area : areas) {
        SDL_RenderSetClipRect(renderer_, &area);
        paintArea(list, {float(area.x), float(area.y), float(area.w), float(area.h)}, boxes, base);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    endFrame(list);
}

std::vector<SDL_FRect> DrawListPainter::boxesOf(const DrawList& list) {
    std::vector<SDL_FRect> boxes;
    boxes.reserve(list.items.size());
    for (const DrawItem& d : list.items)
        boxes.push_back(bounds(d));
    return boxes;
}

void DrawListPainter::paintArea(const DrawList& list, const SDL_FRect& area,
                                const std::vector<SDL_FRect>& boxes, const Base& base) {
    // What lies under the last item that covers the area with opaque pixels does not show, nor
    // what lies under the base's picture of the first items.
    const std::size_t under = base.texture ? base.items : 0;
    std::size_t first = list.items.size();
    while (first > under && !covers(list.items[first - 1], area))
        --first;
    if (first > under) {
        --first;
    } else if (under) {
        const SDL_Rect r{int(area.x), int(area.y), int(area.w), int(area.h)};
        SDL_SetTextureBlendMode(base.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, base.texture, &r, &r);
    } else {
        const SDL_Color clear = toSdlColor(list.clear);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRectF(renderer_, &area);
    }
    for (std::size_t i = first; i < list.items.size(); ++i)
        if (SDL_HasIntersectionF(&boxes[i], &area)) {
            // Opaque where it meets the area, a picture needs no blending there.
            solid_ = covers(list.items[i], area);
            item(list.items[i]);
        }
    solid_ = false;
}

void DrawListPainter::endFrame(const DrawList& list) {
    // Pictures still showing stay, whether or not this frame painted them again.
    for (const DrawItem& d : list.items)
        if (const auto* img = std::get_if<DrawImage>(&d); img && !img->texture.empty())
            textures_.keep(img->texture, img->pixelHeight);
    textures_.endFrame();
    texts_.endFrame();
}

namespace {

// The screen box of a quad whose sides are upright, if they are.
std::optional<SDL_FRect> uprightBox(const Quad& q) {
    const Vec2* p = q.p;
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    if (!(near(p[0].y, p[1].y) && near(p[2].y, p[3].y) && near(p[0].x, p[3].x) && near(p[1].x, p[2].x)))
        return std::nullopt;
    const float x0 = std::min(p[0].x, p[1].x), y0 = std::min(p[0].y, p[3].y);
    return SDL_FRect{x0, y0, std::max(p[0].x, p[1].x) - x0, std::max(p[0].y, p[3].y) - y0};
}

// Whether `box` holds `area` with a pixel to spare on every side (edge pixels are partly covered).
bool holds(const SDL_FRect& box, const SDL_FRect& area) {
    return box.x <= area.x - 1 && box.y <= area.y - 1 && box.x + box.w >= area.x + area.w + 1 &&
           box.y + box.h >= area.y + area.h + 1;
}

} // namespace

bool DrawListPainter::covers(const DrawItem& item, const SDL_FRect& area) {
    if (const auto* f = std::get_if<DrawFill>(&item))
        return toByte(f->color.a) == 255 && holds({f->x, f->y, f->w, f->h}, area);
    const auto* d = std::get_if<DrawImage>(&item);
    if (!d || toByte(d->tint.a) != 255) return false;
    const auto box = uprightBox(d->quad);
    if (!box || !holds(*box, area)) return false;
    if (d->texture.empty()) return true;
    SDL_Texture* t = textures_.get(d->texture, d->pixelHeight);
    int tw = 0, th = 0;
    if (!t || SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0) return false;
    // A pixel at the rim of the opaque part is filtered with its see-through neighbours.
    SDL_Rect o = TextureCache::opaqueTexels(t);
    o = {o.x + 1, o.y + 1, o.w - 2, o.h - 2};
    if (o.w <= 0 || o.h <= 0 || tw <= 0 || th <= 0) return false;
    const float sx = box->w / float(tw), sy = box->h / float(th);
    const bool mirrored = d->quad.p[1].x < d->quad.p[0].x, upsideDown = d->quad.p[0].y < d->quad.p[3].y;
    const float x = float(mirrored ? tw - (o.x + o.w) : o.x), y = float(upsideDown ? th - (o.y + o.h) : o.y);
    return holds({box->x + x * sx, box->y + y * sy, float(o.w) * sx, float(o.h) * sy}, area);
}

void DrawListPainter::item(const DrawItem& item) {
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
}

namespace {

SDL_FRect boxOf(const Vec2* p, int n, float grow = 0) {
    float x0 = p[0].x, y0 = p[0].y, x1 = x0, y1 = y0;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x), y0 = std::min(y0, p[i].y);
        x1 = std::max(x1, p[i].x), y1 = std::max(y1, p[i].y);
    }
    return {x0 - grow, y0 - grow, x1 - x0 + 2 * grow, y1 - y0 + 2 * grow};
}

} // namespace

SDL_FRect DrawListPainter::bounds(const DrawItem& item) {
    if (const auto* f = std::get_if<DrawFill>(&item)) return {f->x, f->y, f->w, f->h};
    if (const auto* d = std::get_if<DrawImage>(&item)) return boxOf(d->quad.p, 4);
    if (const auto* t = std::get_if<DrawText>(&item)) {
        const TextRun& run = texts_.get(*t);
        if (!run.texture) return {};
        return boxOf(textQuad(*t, run).p, 4);
    }
    const auto& l = std::get<DrawLine>(item);
    if (l.points.empty()) return {};
    // Mitred joins reach out at most twice the half width.
    return boxOf(l.points.data(), int(l.points.size()), std::max(l.startWidth, l.endWidth));
}

void DrawListPainter::fill(const DrawFill& f) {
    const SDL_Color c = toSdlColor(f.color);
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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

Quad DrawListPainter::textQuad(const DrawText& t, const TextRun& run) {
    const float w = float(run.w), h = float(run.h);
    const float left = -t.align.x * w, top = -t.align.y * h;
    // Counter-clockwise on screen, where y points down.
    const float a = t.rotation * kDegToRad, c = std::cos(a), s = std::sin(a);
    auto at = [&](float x, float y) { return Vec2{t.anchor.x + x * c + y * s, t.anchor.y - x * s + y * c}; };
    return Quad{{at(left, top + h), at(left + w, top + h), at(left + w, top), at(left, top)}};
}

void DrawListPainter::text(const DrawText& t) {
    const TextRun& run = texts_.get(t);
    if (!run.texture) return;
    SDL_Color face{255, 255, 255, toByte(t.face.a)};
    quad(run.texture, textQuad(t, run), face);
}

void DrawListPainter::line(const DrawLine& l) {
    const auto v = lineStrip(l);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
        SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, solid_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, first, 3, nullptr, 0);
    SDL_RenderGeometry(renderer_, texture, second, 3, nullptr, 0);
}

} // namespace eng

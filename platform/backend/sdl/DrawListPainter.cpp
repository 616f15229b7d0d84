#include "platform/backend/sdl/DrawListPainter.h"

#include "platform/backend/sdl/LineStrip.h"
#include "platform/backend/sdl/SdlColor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <variant>

namespace eng {

namespace {

// One white texel, to draw fills as copies with; none on the software renderer, which builds no
// programs and whose stretched copies round otherwise than its fills.
SDL_Texture* whiteTexel(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "software") == 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 white = 0xffffffff;
    if (t && SDL_UpdateTexture(t, nullptr, &white, 4) != 0) SDL_DestroyTexture(t), t = nullptr;
    return t;
}

} // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, Engine& engine, const RasterCache* disk,
                                 PictureMaker* pictures, LabelRenderer* labels)
    : renderer_(renderer), textures_(renderer, engine, disk, pictures), texts_(renderer, engine, labels),
      white_(whiteTexel(renderer), SDL_DestroyTexture) {}

namespace {

constexpr int kSplits = 24; // parts an area is painted in at most, apart from the one it is
// Pixels an item must hide, and the share of the area, for the area to be painted in parts: for
// less, the draws cost more than the pixels they save.
constexpr long kSplitFrom = 128 * 128;
constexpr long kSplitShare = 16;
constexpr float kEps = 1e-3f;

SDL_FRect boxOf(const Vec2* p, int n, float grow = 0) {
    float x0 = p[0].x, y0 = p[0].y, x1 = x0, y1 = y0;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x), y0 = std::min(y0, p[i].y);
        x1 = std::max(x1, p[i].x), y1 = std::max(y1, p[i].y);
    }
    return {x0 - grow, y0 - grow, x1 - x0 + 2 * grow, y1 - y0 + 2 * grow};
}

bool isEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return !isEmpty(inner) && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

long pixels(const SDL_Rect& r) { return isEmpty(r) ? 0 : long(r.w) * r.h; }

// The pixels [first, end) of a row that a span from `x`, `w` long, surely paints. OpenGL paints the
// pixels whose centres lie inside; SDL's software renderer truncates position and length apart, so it
// can end a pixel short.
std::pair<int, int> surelyPainted(float x, float w) {
    if (!(std::isfinite(x) && std::isfinite(w)) || std::fabs(x) > 1e6f || std::fabs(w) > 1e6f) return {0, 0};
    const int first = std::max(int(std::floor(x - 0.5f + kEps)) + 1, int(x));
    const int end = std::min(int(std::ceil(x + w - 0.5f - kEps)), int(x) + int(w));
    return {first, std::max(first, end)};
}

SDL_Rect surelyPainted(const SDL_FRect& b) {
    const auto [x0, x1] = surelyPainted(b.x, b.w);
    const auto [y0, y1] = surelyPainted(b.y, b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Every pixel a box may touch.
SDL_Rect touched(const SDL_FRect& b) {
    if (!(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.w) && std::isfinite(b.h))) return {};
    auto at = [](float v) { return int(std::clamp(v, -1e6f, 1e6f)); };
    const int x0 = at(std::floor(b.x)) - 1, y0 = at(std::floor(b.y)) - 1;
    return {x0, y0, at(std::ceil(b.x + b.w)) + 1 - x0, at(std::ceil(b.y + b.h)) + 1 - y0};
}

// The pixels of `area` that an item's quad covers outside `drawn`, the part of it that may show.
long spared(const DrawItem& d, const SDL_Rect& area, const SDL_Rect& drawn) {
    const auto* img = std::get_if<DrawImage>(&d);
    return img ? pixels(intersection(touched(boxOf(img->quad.p, 4)), area)) - pixels(drawn) : 0;
}

// The parts of `area` around `hole` (which lies inside it): the rows above and below, then the sides.
std::vector<SDL_Rect> around(const SDL_Rect& area, const SDL_Rect& hole) {
    std::vector<SDL_Rect> parts{
        {area.x, area.y, area.w, hole.y - area.y},
        {area.x, hole.y + hole.h, area.w, area.y + area.h - (hole.y + hole.h)},
        {area.x, hole.y, hole.x - area.x, hole.h},
        {hole.x + hole.w, hole.y, area.x + area.w - (hole.x + hole.w), hole.h},
    };
    std::erase_if(parts, isEmpty);
    return parts;
}

} // namespace

void DrawListPainter::paint(const DrawList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const int lw = list.width > 0 ? list.width : w, lh = list.height > 0 ? list.height : h;
    // A resize shows for one frame before the engine lays out for it: stretch rather than crop.
    scaled_ = lw != w || lh != h;
    SDL_RenderSetScale(renderer_, float(w) / float(lw), float(h) / float(lh));
    int splits = kSplits;
    clip_ = {};
    paintArea(list, {0, 0, lw, lh}, geometryOf(list), {}, splits);
    SDL_RenderSetClipRect(renderer_, nullptr);
    scaled_ = false;
    endFrame(list);
}

void DrawListPainter::paintAreas(const DrawList& list, const std::vector<SDL_Rect>& areas, const Base& base) {
    SDL_RenderSetScale(renderer_, 1, 1);
    // What lies under the base is painted from it: once the base has lasted a while, its pictures
    // may go, to be made again if it is painted anew (sooner, a scene starting to scroll would make
    // them all again at once).
    constexpr int kBaseSettles = 180; // frames
    const std::size_t under = base.texture ? base.items : 0;
    baseFrames_ = base.texture == base_.texture && base.items == base_.items ? baseFrames_ + 1 : 0;
    base_ = base;
    const Geometry g = geometryOf(list, under);
    clip_ = {};
    for (const SDL_Rect& area : areas) {
        int splits = kSplits;
        paintArea(list, area, g, base, splits);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    endFrame(list, baseFrames_ >= kBaseSettles ? under : 0);
}

DrawListPainter::Geometry DrawListPainter::geometryOf(const DrawList& list, std::size_t under) {
    Geometry g;
    g.boxes.reserve(list.items.size());
    g.opaque.reserve(list.items.size());
    const SDL_FRect window{0, 0, float(list.width), float(list.height)};
    for (const DrawItem& d : list.items) {
        // A picture in the window is made to be drawn; what lies outside it hides nothing in it, and
        // its picture is not made for that.
        const auto* img = std::get_if<DrawImage>(&d);
        const SDL_FRect quad = img ? boxOf(img->quad.p, 4) : SDL_FRect{};
        const bool inWindow = !img || SDL_HasIntersectionF(&quad, &window);
        const bool drawn = inWindow && g.boxes.size() >= under; // what the base holds is not
        if (img && drawn && !img->texture.empty() && toByte(img->tint.a) > 0) textures_.get(*img);
        g.boxes.push_back(bounds(d, list.width, list.height));
        g.opaque.push_back(drawn ? opaquePixels(d) : std::vector<SDL_Rect>{});
    }
    return g;
}

bool DrawListPainter::Geometry::hides(std::size_t i, const SDL_Rect& r) const {
    return std::any_of(opaque[i].begin(), opaque[i].end(), [&](const SDL_Rect& o) { return contains(o, r); });
}

void DrawListPainter::clipTo(const SDL_Rect& clip) {
    if (scaled_ || SDL_RectEquals(&clip, &clip_)) return;
    clip_ = clip;
    SDL_RenderSetClipRect(renderer_, &clip_);
}

void DrawListPainter::paintArea(const DrawList& list, const SDL_Rect& area, const Geometry& g,
                                const Base& base, int& splits) {
    // What lies under the last item that hides the area with opaque pixels does not show, nor
    // what lies under the base's picture of the first items.
    const std::size_t under = base.texture ? base.items : 0;
    std::size_t first = list.items.size();
    while (first > under && !g.hides(first - 1, area))
        --first;
    if (splits > 0)
        for (std::size_t i = list.items.size(); i-- > first;) {
            SDL_Rect hidden{};
            for (const SDL_Rect& o : g.opaque[i])
                if (const SDL_Rect h = intersection(o, area); pixels(h) > pixels(hidden)) hidden = h;
            if (pixels(hidden) < std::max(kSplitFrom, pixels(area) / kSplitShare)) continue;
            --splits;
            paintArea(list, hidden, g, base, splits);
            for (const SDL_Rect& rest : around(area, hidden))
                paintArea(list, rest, g, base, splits);
            return;
        }
    clipTo(area);
    if (first > under) {
        --first;
    } else if (under) {
        SDL_SetTextureBlendMode(base.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, base.texture, &area, &area);
    } else {
        solidRect({float(area.x), float(area.y), float(area.w), float(area.h)}, toSdlColor(list.clear),
                  false);
    }
    for (std::size_t i = first; i < list.items.size(); ++i) {
        // Only the pixels the item may touch: a picture's see-through rows and columns are left out.
        const SDL_Rect drawn = intersection(touched(g.boxes[i]), area);
        if (isEmpty(drawn)) continue;
        // Opaque where it is drawn, a picture needs no blending there.
        solid_ = g.hides(i, drawn);
        // A blended item's see-through rim changes no pixel, so it keeps the area's clip unless
        // leaving the rim out spares many pixels: the GL driver keeps a copy of its whole state
        // for each change of clip until the frame is shown (llvmpipe: 64 kB a change).
        clipTo(solid_ || spared(list.items[i], area, drawn) >= kSplitFrom ? drawn : area);
        item(list.items[i]);
    }
    solid_ = false;
}

void DrawListPainter::endFrame(const DrawList& list, std::size_t under) {
    // Pictures still showing stay, whether or not this frame painted them again.
    for (std::size_t i = under; i < list.items.size(); ++i)
        if (const auto* img = std::get_if<DrawImage>(&list.items[i]); img && !img->texture.empty())
            textures_.keep(*img);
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

// Where texels [from, to) of a picture `size` texels across, drawn on [at, at + length), land; from the
// far end when mirrored.
std::pair<float, float> onScreen(float from, float to, int size, float at, float length, bool mirrored) {
    const float scale = length / float(size);
    if (mirrored) std::swap(from, to), from = float(size) - from, to = float(size) - to;
    return {at + from * scale, at + to * scale};
}

// For a picture drawn at whole pixels from a raster `tw` x `th` of about its upright quad's size,
// the box it is copied to: the raster's size at the whole pixel nearest the quad's place.
std::optional<SDL_FRect> wholePixelBox(const DrawImage& d, int tw, int th) {
    const auto box = d.pixelSnap ? uprightBox(d.quad) : std::nullopt;
    // The raster's height is rounded up, its width with it, and both by a texel more by the reader.
    if (!box || !(box->h > 0) || std::fabs(box->h - float(th)) > 2 ||
        std::fabs(box->w - float(tw)) > 2 + box->w / box->h)
        return std::nullopt;
    return SDL_FRect{std::round(box->x + (box->w - float(tw)) / 2),
                     std::round(box->y + (box->h - float(th)) / 2), float(tw), float(th)};
}

// The box an upright picture made `tw` x `th` texels is drawn in; nothing for a turned one.
std::optional<SDL_FRect> pictureBox(const DrawImage& d, int tw, int th) {
    const auto whole = wholePixelBox(d, tw, th);
    return whole ? whole : uprightBox(d.quad);
}

// An upright quad moved onto `box`, its corners in the same order (mirrored as it was).
Quad placed(const Quad& q, const SDL_FRect& box) {
    const auto [x0, x1] = std::minmax({q.p[0].x, q.p[1].x});
    const auto [y0, y1] = std::minmax({q.p[0].y, q.p[3].y});
    Quad out;
    for (int i = 0; i < 4; ++i)
        out.p[i] = {q.p[i].x - x0 < x1 - q.p[i].x ? box.x : box.x + box.w,
                    q.p[i].y - y0 < y1 - q.p[i].y ? box.y : box.y + box.h};
    return out;
}

// The texture's size; false for none.
bool sizeOf(SDL_Texture* t, int& w, int& h) {
    return t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0 && w > 0 && h > 0;
}

} // namespace

std::vector<SDL_Rect> DrawListPainter::opaquePixels(const DrawItem& item) {
    if (scaled_) return {};
    auto one = [](const SDL_Rect& r) {
        return isEmpty(r) ? std::vector<SDL_Rect>{} : std::vector<SDL_Rect>{r};
    };
    if (const auto* f = std::get_if<DrawFill>(&item))
        return toByte(f->color.a) == 255 ? one(surelyPainted({f->x, f->y, f->w, f->h}))
                                         : std::vector<SDL_Rect>{};
    const auto* d = std::get_if<DrawImage>(&item);
    if (!d || toByte(d->tint.a) != 255) return {};
    if (d->texture.empty()) {
        const auto box = uprightBox(d->quad);
        return box ? one(surelyPainted(*box)) : std::vector<SDL_Rect>{};
    }
    // Made, when it is to be drawn, by geometryOf(); one not made hides nothing.
    SDL_Texture* t = textures_.find(*d);
    int tw = 0, th = 0;
    if (!sizeOf(t, tw, th)) return {};
    const auto box = pictureBox(*d, tw, th);
    const SDL_Rect largest = TextureCache::opaqueTexels(t);
    if (!box || isEmpty(largest)) return {};
    const SDL_Rect painted = surelyPainted(*box);
    // At the picture's own edge its opaque pixels reach as far as it is drawn. Within it, a pixel at
    // the rim of the opaque part is filtered with its see-through neighbours: a texel in, and a pixel
    // more for the renderers' rounding.
    auto side = [](int from, int length, int size, float at, float drawn, bool mirrored, int paintedFrom,
                   int paintedLength) {
        const bool startsAtEdge = from == 0, endsAtEdge = from + length == size;
        const auto [a, b] = onScreen(float(from + !startsAtEdge), float(from + length - !endsAtEdge), size,
                                     at, drawn, mirrored);
        const bool lowAtEdge = mirrored ? endsAtEdge : startsAtEdge,
                   highAtEdge = mirrored ? startsAtEdge : endsAtEdge;
        const int first = lowAtEdge ? paintedFrom : std::max(paintedFrom, int(std::ceil(a)) + 1);
        const int end = highAtEdge ? paintedFrom + paintedLength
                                   : std::min(paintedFrom + paintedLength, int(std::floor(b)) - 1);
        return std::pair{first, std::max(first, end)};
    };
    const bool mirrored = d->quad.p[1].x < d->quad.p[0].x, upsideDown = d->quad.p[0].y < d->quad.p[3].y;
    std::vector<SDL_Rect> rects;
    auto add = [&](const SDL_Rect& o) {
        const auto [x0, x1] = side(o.x, o.w, tw, box->x, box->w, mirrored, painted.x, painted.w);
        const auto [y0, y1] = side(o.y, o.h, th, box->y, box->h, upsideDown, painted.y, painted.h);
        if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    };
    add(largest);
    for (const SDL_Rect& o : TextureCache::opaqueBands(t))
        add(o);
    return rects;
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

SDL_FRect DrawListPainter::bounds(const DrawItem& item, int width, int height) {
    if (const auto* f = std::get_if<DrawFill>(&item)) return {f->x, f->y, f->w, f->h};
    if (const auto* d = std::get_if<DrawImage>(&item)) {
        const SDL_FRect quad = boxOf(d->quad.p, 4);
        const SDL_FRect window{0, 0, float(width), float(height)};
        if (width > 0 && height > 0 && !SDL_HasIntersectionF(&quad, &window)) return quad;
        // Only a picture already made: the lists of earlier frames are bounded too, and what they
        // alone drew is neither kept nor made again for that.
        SDL_Texture* t = d->texture.empty() ? nullptr : textures_.find(*d);
        int tw = 0, th = 0;
        const auto box = sizeOf(t, tw, th) ? pictureBox(*d, tw, th) : std::nullopt;
        if (!box) return quad;
        const SDL_Rect v = TextureCache::visibleTexels(t);
        if (isEmpty(v)) return {};
        // A texel beyond the visible ones still takes some of their colour when filtered.
        const int vx0 = std::max(0, v.x - 1), vx1 = std::min(tw, v.x + v.w + 1);
        const int vy0 = std::max(0, v.y - 1), vy1 = std::min(th, v.y + v.h + 1);
        const bool mirrored = d->quad.p[1].x < d->quad.p[0].x, upsideDown = d->quad.p[0].y < d->quad.p[3].y;
        const auto [x0, x1] = onScreen(float(vx0), float(vx1), tw, box->x, box->w, mirrored);
        const auto [y0, y1] = onScreen(float(vy0), float(vy1), th, box->y, box->h, upsideDown);
        return {x0, y0, x1 - x0, y1 - y0};
    }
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

void DrawListPainter::solidRect(const SDL_FRect& r, SDL_Color c, bool blended) {
    if (white_) {
        SDL_SetTextureBlendMode(white_.get(), blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(white_.get(), c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(white_.get(), c.a);
        SDL_RenderCopyF(renderer_, white_.get(), nullptr, &r);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
}

void DrawListPainter::fill(const DrawFill& f) {
    const SDL_Color c = toSdlColor(f.color);
    solidRect({f.x, f.y, f.w, f.h}, c, c.a != 255);
}

void DrawListPainter::image(const DrawImage& d) {
    if (d.texture.empty()) {
        quad(nullptr, d.quad, toSdlColor(d.tint)); // a solid quad of its tint
        return;
    }
    SDL_Texture* t = textures_.get(d);
    int tw = 0, th = 0;
    if (!sizeOf(t, tw, th)) return;
    // Copied texel for texel at whole pixels, a picture needs no filtering (unless the whole list is
    // stretched to the window).
    const auto whole = wholePixelBox(d, tw, th);
    const SDL_ScaleMode want = whole && !scaled_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now{};
    if (SDL_GetTextureScaleMode(t, &now) != 0 || now != want) SDL_SetTextureScaleMode(t, want);
    quad(t, whole ? placed(d.quad, *whole) : d.quad, toSdlColor(d.tint));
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
        solidRect(dst, color, color.a != 255);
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

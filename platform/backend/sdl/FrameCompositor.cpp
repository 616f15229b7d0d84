/*
 * Shows a draw list by painting again only the areas where it differs from painted_, the list
 * shown before it. present() keeps the picture in target_ and copies that to the window or, given
 * areas_, leaves it to presentAreas() to keep it in the window's own buffer. Both paint their
 * changes through paintChanges(), which first lets updateBase() settle how many bottom items base_
 * can stand in for. painted_ is replaced only after the painting, since the comparison needs the
 * old list.
 */
#include "platform/backend/sdl/FrameCompositor.h"

#include "platform/backend/sdl/ChangedAreas.h"

namespace eng {

FrameCompositor::~FrameCompositor() { forget(); }

void FrameCompositor::forget() {
    for (SDL_Texture* t : {target_, base_})
        if (t) SDL_DestroyTexture(t);
    target_ = base_ = nullptr;
    kept_ = shown_ = false;
    baseItems_ = lastPrefix_ = 0;
}

void FrameCompositor::updateBase(DrawListPainter& painter, const DrawList& list) {
    std::size_t prefix = 0;
    if (kept_)
        while (prefix < list.items.size() && prefix < painted_.items.size() &&
               list.items[prefix] == painted_.items[prefix])
            ++prefix;
    if (prefix < baseItems_) baseItems_ = 0; // one of them changed
    // The base is worth making for a picture under what moves, once two frames agree on it.
    const auto holdsPicture = [&] {
        for (std::size_t i = 0; i < prefix; ++i)
            if (const auto* d = std::get_if<DrawImage>(&list.items[i]); d && !d->texture.empty()) return true;
        return false;
    };
    // Say the bottom 8 items stay still: the first comparison stores 8 in lastPrefix_, the next
    // one finds 8 again and paints the base. A prefix that grows later does not rebuild it, since
    // baseItems_ is no longer 0.
    if (!baseItems_ && prefix && prefix == lastPrefix_ && holdsPicture()) {
        if (!base_)
            base_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
        if (base_) {
            DrawList under;
            under.width = list.width, under.height = list.height, under.clear = list.clear;
            under.items.assign(list.items.begin(), list.items.begin() + long(prefix));
            SDL_SetRenderTarget(renderer_, base_);
            painter.paint(under);
            baseItems_ = prefix;
        }
    }
    lastPrefix_ = prefix;
}

std::vector<SDL_Rect> FrameCompositor::paintChanges(DrawListPainter& painter, const DrawList& list,
                                                    SDL_Texture* kept) {
    // This comes before the target is set, because it may point the renderer at base_.
    updateBase(painter, list);
    SDL_SetRenderTarget(renderer_, kept);
    const auto areas =
        kept_ ? changedAreas(painted_, list,
                             [&](const DrawItem& d) { return painter.bounds(d, list.width, list.height); })
              : std::vector<SDL_Rect>{{0, 0, list.width, list.height}};
    painter.paintAreas(list, areas, {baseItems_ ? base_ : nullptr, baseItems_});
    SDL_SetRenderTarget(renderer_, nullptr);
    kept_ = true;
    return areas;
}

bool FrameCompositor::makeTarget(int w, int h) {
    if (target_ && w_ == w && h_ == h) return true;
    // A new size also drops the base, which has the old size, and clears kept_, so that the new
    // texture is painted whole.
    forget();
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target_) return false;
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    w_ = w, h_ = h;
    return true;
}

void FrameCompositor::presentAreas(DrawListPainter& painter, const DrawList& list, bool exposed) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const bool resized = w != w_ || h != h_;
    if (resized) {
        forget();
        w_ = w, h_ = h;
    }
    const SDL_Rect window{0, 0, w, h};
    const bool fits = list.width == w && list.height == h;
    if (!kept_ || !fits) {
        // Whole pictures are swapped: a swap also makes the buffer of a resized window anew, empty,
        // so that one is painted whole once more.
        painter.paint(list);
        SDL_RenderPresent(renderer_);
        // The first call counts as a resize too, as w_ and h_ start at 0.
        kept_ = !resized && fits;
        return;
    }
    std::vector<SDL_Rect> areas{window};
    // An equal list gets here only when exposed: the buffer still holds it, so the whole window is
    // shown without painting.
    if (!(list == painted_)) {
        areas = paintChanges(painter, list, nullptr);
        // The window lost pixels outside the painted areas too.
        if (exposed) areas = {window};
    }
    areas_->show(renderer_, areas, h);
}

bool FrameCompositor::present(DrawListPainter& painter, const DrawList& list, bool exposed) {
    const bool same = shown_ && list == painted_;
    if (same && !exposed) return false;
    if (areas_) {
        presentAreas(painter, list, exposed);
        if (!same) painted_ = list;
        shown_ = true;
        return true;
    }
    // The first picture goes straight to the window, sooner; the texture is painted from the next
    // change on. A renderer without target textures paints every frame whole.
    if (!shown_ || list.width <= 0 || list.height <= 0 || !makeTarget(list.width, list.height)) {
        painter.paint(list);
        // target_ was not painted, so it must not count as holding painted_.
        kept_ = false;
    } else {
        // Skipped when the window only lost its pixels and target_ still holds the list.
        if (!(kept_ && list == painted_)) paintChanges(painter, list, target_);
        SDL_RenderSetScale(renderer_, 1, 1);
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    if (!same) painted_ = list;
    shown_ = true;
    return true;
}

} // namespace eng

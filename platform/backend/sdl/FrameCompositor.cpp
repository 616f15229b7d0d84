#include "platform/backend/sdl/FrameCompositor.h"

#include "platform/backend/sdl/ChangedAreas.h"

namespace eng {

FrameCompositor::~FrameCompositor() {
    if (target_) SDL_DestroyTexture(target_);
}

void FrameCompositor::forget() {
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    kept_ = shown_ = false;
}

bool FrameCompositor::makeTarget(int w, int h) {
    if (target_ && w_ == w && h_ == h) return true;
    forget();
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target_) return false;
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    w_ = w, h_ = h;
    return true;
}

bool FrameCompositor::present(DrawListPainter& painter, const DrawList& list, bool exposed) {
    const bool same = shown_ && list == painted_;
    if (same && !exposed) return false;
    if (list.width <= 0 || list.height <= 0 || !makeTarget(list.width, list.height)) {
        painter.paint(list); // a renderer without target textures paints every frame whole
        kept_ = false;
    } else {
        if (!(kept_ && list == painted_)) {
            SDL_SetRenderTarget(renderer_, target_);
            const auto areas =
                kept_ ? changedAreas(painted_, list, [&](const DrawItem& d) { return painter.bounds(d); })
                      : std::vector<SDL_Rect>{{0, 0, list.width, list.height}};
            painter.paintAreas(list, areas);
            SDL_SetRenderTarget(renderer_, nullptr);
            kept_ = true;
        }
        SDL_RenderSetScale(renderer_, 1, 1);
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    if (!same) painted_ = list;
    shown_ = true;
    return true;
}

} // namespace eng

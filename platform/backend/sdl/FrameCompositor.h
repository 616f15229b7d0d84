#pragma once
#include "platform/backend/sdl/AreaPresenter.h"
#include "platform/backend/sdl/DrawListPainter.h"
#include "platform/render/DrawList.h"

#include <SDL.h>

namespace eng {

// The window's picture, kept in a texture of its own: a frame paints again only where its draw list
// differs from the one painted last, then copies the texture to the window. What does not move is
// painted once: the items at the bottom of the list that stay as they are are also kept as one
// picture of their own (the base), which those areas copy instead of painting those items again.
// Given a presenter of areas, the window's own buffer keeps the picture instead, and a frame shows
// only the areas it painted.
class FrameCompositor {
  public:
    explicit FrameCompositor(SDL_Renderer* renderer, const AreaPresenter* areas = nullptr)
        : renderer_(renderer), areas_(areas) {}
    ~FrameCompositor();
    FrameCompositor(const FrameCompositor&) = delete;
    FrameCompositor& operator=(const FrameCompositor&) = delete;

    // Shows `list` in the window. False, showing nothing new, when the window shows that list
    // already and has not lost its pixels (`exposed`).
    bool present(DrawListPainter& painter, const DrawList& list, bool exposed);
    // The kept picture is gone (the renderer lost its textures or targets): the next frame paints
    // all of it.
    void forget();
    // The first items of the list last shown that the kept base picture holds; 0: none.
    std::size_t baseItems() const { return baseItems_; }

  private:
    bool makeTarget(int w, int h);
    // Paints the list in the window's buffer, where it differs from the one painted last, and shows that.
    void presentAreas(DrawListPainter& painter, const DrawList& list, bool exposed);
    // Paints `list` where the kept picture lives (the texture `kept`, or the window's buffer when
    // null): only where it differs from painted_, or whole when nothing is kept yet. Returns the
    // areas painted.
    std::vector<SDL_Rect> paintChanges(DrawListPainter& painter, const DrawList& list, SDL_Texture* kept);
    // Keeps the base up to the list's bottom items that did not change since the last frame.
    void updateBase(DrawListPainter& painter, const DrawList& list);

    SDL_Renderer* renderer_;
    const AreaPresenter* areas_;
    SDL_Texture* target_ = nullptr;
    SDL_Texture* base_ = nullptr;
    std::size_t baseItems_ = 0;  // the list's first items that base_ holds; 0: none
    std::size_t lastPrefix_ = 0; // items at the bottom the last frame did not change
    int w_ = 0, h_ = 0;
    DrawList painted_;
    bool kept_ = false;  // target_ (or the window's buffer, given areas_) holds painted_
    bool shown_ = false; // the window shows painted_
};

} // namespace eng

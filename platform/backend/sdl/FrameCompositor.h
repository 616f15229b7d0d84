#pragma once
#include "platform/backend/sdl/DrawListPainter.h"
#include "platform/render/DrawList.h"

#include <SDL.h>

namespace eng {

// The window's picture, kept in a texture of its own: a frame paints again only where its draw list
// differs from the one painted last, then copies the texture to the window. What does not move is
// painted once.
class FrameCompositor {
  public:
    explicit FrameCompositor(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~FrameCompositor();
    FrameCompositor(const FrameCompositor&) = delete;
    FrameCompositor& operator=(const FrameCompositor&) = delete;

    // Shows `list` in the window. False, showing nothing new, when the window shows that list
    // already and has not lost its pixels (`exposed`).
    bool present(DrawListPainter& painter, const DrawList& list, bool exposed);
    // The kept picture is gone (the renderer lost its textures or targets): the next frame paints
    // all of it.
    void forget();

  private:
    bool makeTarget(int w, int h);

    SDL_Renderer* renderer_;
    SDL_Texture* target_ = nullptr;
    int w_ = 0, h_ = 0;
    DrawList painted_;
    bool kept_ = false;  // target_ holds painted_
    bool shown_ = false; // the window shows painted_
};

} // namespace eng

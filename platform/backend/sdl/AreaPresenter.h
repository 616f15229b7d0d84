#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Shows parts of what was drawn in a window, leaving the rest of the window as it was. Where this
// is to be had, a frame's drawing stays in the window's own buffer, so a frame that changed a few
// areas copies those to the screen instead of painting and swapping the whole window.
class AreaPresenter {
  public:
    // Copies the areas (window pixels, y down) of a window `height` pixels high to the screen, once
    // what was drawn is finished.
    using Show = std::function<void(const std::vector<SDL_Rect>& areas, int height)>;
    explicit AreaPresenter(Show show) : show_(std::move(show)) {}

    // Null where the renderer cannot: only SDL's OpenGL renderer in an X11 window on a software
    // rasteriser (Mesa's llvmpipe or softpipe) with GLX_MESA_copy_sub_buffer, where every pixel
    // painted and swapped costs the processor; elsewhere whole frames are swapped as usual.
    static std::unique_ptr<AreaPresenter> find(SDL_Window* window, SDL_Renderer* renderer);

    void show(SDL_Renderer* renderer, const std::vector<SDL_Rect>& areas, int height) const {
        SDL_RenderFlush(renderer);
        show_(areas, height);
    }

  private:
    Show show_;
};

} // namespace eng

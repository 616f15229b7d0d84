/*
 * Paints the current draw list into a memory surface with SDL's software renderer and saves it as
 * PNG; a failing step leaves its message in error, which decides both the log line and the result.
 */
#include "platform/Engine.h"
#include "platform/backend/sdl/DrawListPainter.h"
#include "platform/backend/sdl/SdlBackend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace eng {

bool writeScreenshot(Engine& engine, const std::string& path) {
    const DrawList& list = engine.drawList();
    // A list without a size of its own takes the screen's.
    const int w = list.width > 0 ? list.width : engine.screen.width;
    const int h = list.height > 0 ? list.height : engine.screen.height;
    std::string error;
    if (TTF_Init() != 0) {
        error = TTF_GetError();
    } else {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer) {
            {
                // The inner scope destroys the painter while its renderer and SDL_ttf are still
                // alive.
                DrawListPainter painter(renderer, engine);
                painter.paint(list);
                SDL_RenderPresent(renderer);
            }
            if (IMG_SavePNG(surface, path.c_str()) != 0) error = IMG_GetError();
            SDL_DestroyRenderer(renderer);
        } else {
            error = SDL_GetError();
        }
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
    }
    if (!error.empty()) engine.log.line("screenshot: cannot write " + path + " (" + error + ")");
    return error.empty();
}

} // namespace eng

/*
 * Shows only the changed areas of a window by copying them from the back buffer to the front,
 * where the setup allows it. find tests for SDL's OpenGL renderer on X11, a Mesa software
 * rasterizer and the GLX copy extension, and returns null if one is lacking. Otherwise the
 * presenter gets a function that does the copying.
 */
#include "platform/backend/sdl/AreaPresenter.h"

#include <cstring>
#include <string>

namespace eng {

namespace {

constexpr unsigned kGlRenderer = 0x1F01; // GL_RENDERER

template <class F> F proc(const char* name) { return reinterpret_cast<F>(SDL_GL_GetProcAddress(name)); }

// Spaces around both texts make it match whole names only, not the start of a longer extension
// name.
bool hasWord(const char* list, const char* word) {
    if (!list) return false;
    const std::string all = std::string(" ") + list + " ";
    return all.find(std::string(" ") + word + " ") != std::string::npos;
}

} // namespace

std::unique_ptr<AreaPresenter> AreaPresenter::find(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const char* video = SDL_GetCurrentVideoDriver();
    if (!window || !renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strcmp(info.name, "opengl") != 0 || !video || std::strcmp(video, "x11") != 0)
        return nullptr;
    SDL_RenderFlush(renderer); // makes the renderer's context the current one
    const auto getString = proc<const unsigned char* (*)(unsigned)>("glGetString");
    const auto flush = proc<void (*)()>("glFlush");
    const auto currentDisplay = proc<void* (*)()>("glXGetCurrentDisplay");
    const auto currentDrawable = proc<unsigned long (*)()>("glXGetCurrentDrawable");
    const auto extensions = proc<const char* (*)(void*, int)>("glXQueryExtensionsString");
    const auto copy = proc<void (*)(void*, unsigned long, int, int, int, int)>("glXCopySubBufferMESA");
    if (!getString || !flush || !currentDisplay || !currentDrawable || !extensions || !copy) return nullptr;
    const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!name || !(std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"))) return nullptr;
    void* display = currentDisplay();
    // A function address alone is no proof of support, since GLX may return one for a function it
    // cannot run.
    if (!display || !currentDrawable() || !hasWord(extensions(display, 0), "GLX_MESA_copy_sub_buffer"))
        return nullptr;
    return std::make_unique<AreaPresenter>([=](const std::vector<SDL_Rect>& areas, int height) {
        flush();
        // Display and drawable are asked for on each call, so the renderer's context must be
        // current then.
        void* shownOn = currentDisplay();
        const unsigned long drawable = currentDrawable();
        for (const SDL_Rect& a : areas)
            copy(shownOn, drawable, a.x, height - (a.y + a.h), a.w, a.h); // GLX counts y from the bottom
    });
}

} // namespace eng

// window-floor: the least a window costs on this renderer, set up as the game sets up its own
// (the same window and renderer flags, the same frame pacing). `idle` opens the window, presents
// one cleared frame and waits for events; `paint` copies one window-sized opaque picture to it
// every frame. Both say when their first frame was presented, as the game does. A second argument
// WxH sizes the window (1280x720).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const auto processStart = std::chrono::steady_clock::now();

SDL_Texture* windowPicture(SDL_Renderer* renderer, int w, int h) {
    std::vector<Uint32> pixels(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                0xff000000u | Uint32(x * 255 / w) << 16 | Uint32(y * 255 / h) << 8 | 0x80u;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

} // namespace

int main(int argc, char** argv) {
    const bool paint = argc > 1 && !std::strcmp(argv[1], "paint");
    int width = 1280, height = 720;
    if (argc > 2 && (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width < 64 || height < 64 ||
                     width > 16384 || height > 16384)) {
        std::fprintf(stderr, "usage: window-floor idle|paint [WxH]\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window-floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "window-floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool vsync = info.flags & SDL_RENDERER_PRESENTVSYNC;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                          processStart);
    std::fprintf(stderr, "window: first frame after %ld ms (%s)\n", long(ms.count()), info.name);

    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Texture* picture = paint ? windowPicture(renderer, w, h) : nullptr;
    const double freq = double(SDL_GetPerformanceFrequency());
    for (bool open = true; open;) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event e;
        if (!paint && SDL_WaitEvent(&e) && e.type == SDL_QUIT) open = false;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) open = false;
        if (!picture) continue;
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        const double minSeconds = vsync ? 1.0 / 240 : 1.0 / 60,
                     spent = double(SDL_GetPerformanceCounter() - start) / freq;
        if (spent < minSeconds) SDL_Delay(Uint32((minSeconds - spent) * 1000));
    }
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

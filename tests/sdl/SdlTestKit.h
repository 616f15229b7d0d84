#pragma once
// Shared by the SDL backend's tests: a surface drawn by SDL's software renderer, read back by pixel.
#include "platform/Engine.h"
#include "platform/backend/sdl/DrawListPainter.h"
#include "platform/core/AssetStore.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

inline std::ostream& operator<<(std::ostream& os, const SDL_Color& c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

namespace sdltest {

inline std::string sourcePath(const std::string& rel) { return std::string(FN_SOURCE_DIR) + "/" + rel; }

// Sets (or, given no value, unsets) an environment variable for the object's lifetime.
class EnvVar {
  public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

inline bool near(SDL_Color a, SDL_Color b, int tolerance = 10) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// One pixel of an ARGB8888 surface.
inline SDL_Color pixelOf(const SDL_Surface* surface, int x, int y) {
    const Uint32 v = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// An engine reading assets from one folder of the source tree, quiet on standard error.
struct QuietEngine {
    explicit QuietEngine(const std::string& assetFolder) {
        engine.log.setEcho(false);
        engine.keepRecentLines();
        engine.assets().setRoot(sourcePath(assetFolder));
    }
    eng::Engine engine;
};

// A surface the size of a window, drawn by the backend's painter through the software renderer.
class SoftwareTarget {
  public:
    // Labels come from `labels` when given.
    SoftwareTarget(eng::Engine& engine, int w, int h, eng::LabelRenderer* labels = nullptr) {
        TTF_Init();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        painter_ = std::make_unique<eng::DrawListPainter>(renderer_, engine, nullptr, nullptr, labels);
    }
    ~SoftwareTarget() {
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        TTF_Quit();
    }
    void paint(const eng::DrawList& list) {
        painter_->paint(list);
        SDL_RenderPresent(renderer_);
    }
    SDL_Color pixel(int x, int y) const { return pixelOf(surface_, x, y); }
    // How many pixels of the box differ from the colour.
    int countOther(SDL_Rect box, SDL_Color background) const {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                n += !near(pixel(x, y), background, 24);
        return n;
    }
    // FN_SAVE_SHOTS=DIR keeps the pictures, to look at them.
    void keep(const std::string& name) const {
        if (const char* dir = std::getenv("FN_SAVE_SHOTS"))
            IMG_SavePNG(surface_, (std::string(dir) + "/" + name).c_str());
    }
    eng::DrawListPainter& painter() { return *painter_; }
    SDL_Renderer* renderer() const { return renderer_; }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<eng::DrawListPainter> painter_;
};

inline eng::DrawList listOf(int w, int h, eng::Color clear) {
    eng::DrawList list;
    list.width = w;
    list.height = h;
    list.clear = clear;
    return list;
}

// A picture's quad as a rectangle, top left at (x, y); flipped swaps left and right.
inline eng::Quad rectQuad(float x, float y, float w, float h, bool flipped = false) {
    eng::Quad q{{{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}}};
    if (flipped) {
        std::swap(q.p[0], q.p[1]);
        std::swap(q.p[2], q.p[3]);
    }
    return q;
}

} // namespace sdltest

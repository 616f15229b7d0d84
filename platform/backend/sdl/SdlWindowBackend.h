#pragma once
#include "platform/backend/sdl/Alongside.h"
#include "platform/backend/sdl/DrawListPainter.h"
#include "platform/backend/sdl/DriverPreload.h"
#include "platform/backend/sdl/FrameCompositor.h"
#include "platform/backend/sdl/LabelRenderer.h"
#include "platform/backend/sdl/Mixer.h"
#include "platform/backend/sdl/PointerEvents.h"
#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace eng {

// A resizable window: its events feed the engine's pointer and screen, and each frame's draw list
// and sounds come out of it. It paints only a picture that changed, and lets a still game wait for
// input.
class SdlWindowBackend : public Backend {
  public:
    static std::unique_ptr<SdlWindowBackend> open(Engine& engine, const WindowOptions& options);
    ~SdlWindowBackend() override;

    bool pollEvents(Engine& engine) override;
    float frameSeconds() override;
    void present(Engine& engine) override;
    void waitForFrame(double stillSeconds) override;
    bool screenshot(Engine& engine, const std::string& path) override;
    bool failed() const override { return failed_; }

    SDL_Window* window() const { return window_; }
    const Mixer& mixer() const { return mixer_; }
    const DrawListPainter& painter() const { return *painter_; }

  private:
    explicit SdlWindowBackend(Engine& engine);
    bool makeRenderer(Engine& engine);
    // A painter of the renderer's, anew (its textures went with the device).
    void makePainter(Engine& engine);
    void updateScreen(Engine& engine);
    void toggleFullscreen();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    RasterCache rasters_;
    std::unique_ptr<PictureMaker> pictures_; // after the rasters it keeps, before the painter using it
    std::unique_ptr<LabelRenderer> labels_;  // before the painter using it
    std::unique_ptr<DrawListPainter> painter_;
    std::unique_ptr<AreaPresenter> areas_;
    std::unique_ptr<FrameCompositor> compositor_;
    Mixer mixer_;
    std::unique_ptr<DriverPreload> drivers_; // until the renderer is made
    Alongside tidying_;                      // the picture cache, once the first frame is shown
    PointerEvents pointer_;
    PointerEvents::Frame frame_;
    Uint64 lastTick_ = 0; // the start of the frame
    bool presented_ = false;
    bool painted_ = false;             // the last frame changed the picture
    bool exposed_ = false;             // the window lost its pixels
    bool video_ = false, ttf_ = false; // what this backend started of SDL, to quit
    bool failed_ = false;              // no renderer could be made
    std::uint64_t paintedScene_ = 0;   // Engine::scenesPlaced() when it was last painted
    int paintedSinceReturn_ = 0;       // frames painted since freed memory last went back
};

} // namespace eng

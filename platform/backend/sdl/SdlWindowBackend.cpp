#include "platform/backend/sdl/SdlWindowBackend.h"

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/backend/sdl/Alongside.h"
#include "platform/backend/sdl/DriverSettings.h"
#include "platform/backend/sdl/FreedMemory.h"
#include "platform/backend/sdl/SdlAssetChecker.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>
#include <vector>

namespace eng {

namespace {

// Close enough to the start of the process to time the first frame from.
const auto processStart = std::chrono::steady_clock::now();

std::unique_ptr<SdlWindowBackend> refuse(Engine& engine, const std::string& what, const std::string& why) {
    engine.log.line("window: " + what + " (" + why + "); run with --headless to play without a window");
    return nullptr;
}

// With no display SDL falls back on a driver that shows nothing; only a run that names it wants it.
bool isInvisibleUnasked(const char* driver) {
    if (!driver) return true;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool invisible =
        !SDL_strcmp(driver, "offscreen") || !SDL_strcmp(driver, "dummy") || !SDL_strcmp(driver, "evdev");
    return invisible && !(asked && !SDL_strcasecmp(asked, driver));
}

} // namespace

std::unique_ptr<Backend> openWindow(Engine& engine, const WindowOptions& options) {
    return SdlWindowBackend::open(engine, options);
}

SdlWindowBackend::SdlWindowBackend(Engine& engine)
    : rasters_(RasterCache::defaultFolder(), &engine.log),
      pictures_(std::make_unique<PictureMaker>(engine.assets(), &rasters_)),
      labels_(std::make_unique<LabelRenderer>(engine)), mixer_(engine) {}

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::open(Engine& engine, const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"); // the first tap into the window counts
    mapLargeBlocks(); // the GL driver's pictures, freed, go back to the system
    // Before any thread of this backend reads the environment. A full screen is not measured before
    // the display is open: taken as a large one.
    constexpr long long kLargeScreen = 2560LL * 1440;
    setDriverDefaults(options.fullscreen ? kLargeScreen : (long long)options.width * options.height);
    std::unique_ptr<SdlWindowBackend> b(new SdlWindowBackend(engine));
    // Pictures checked in an earlier start are not rasterised again to check them.
    engine.assets().setChecker(makeSdlAssetChecker(b->rasters_));
    Alongside alongside(options.whileOpening);
    // The GL driver loads while the video starts, after every thread the start makes and after SDL's
    // first step (which opens its D-Bus library): neither then waits for the loading.
    SDL_Init(0);
    b->drivers_ = std::make_unique<DriverPreload>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return refuse(engine, "no display", SDL_GetError());
    b->video_ = true;
    if (isInvisibleUnasked(SDL_GetCurrentVideoDriver()))
        return refuse(engine, "no display", "none of SDL's video drivers found one");
    if (TTF_Init() != 0) return refuse(engine, "no text renderer", TTF_GetError());
    b->ttf_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b->window_ = SDL_CreateWindow("First Numbers", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!b->window_) return refuse(engine, "cannot open a window", SDL_GetError());
    alongside.join();
    b->updateScreen(engine);
    return b;
}

namespace {

// About the bytes of the rasters of these pictures: as tall as their key, as wide as their shape.
std::size_t rasterBytes(Engine& engine, const std::set<PictureMaker::Key>& keys) {
    std::size_t bytes = 0;
    for (const auto& key : keys)
        if (key.height > 0)
            bytes += 4 * std::size_t(key.height) *
                     std::size_t(std::ceil(double(key.height) * engine.assets().pictureAspect(key.path)));
    return bytes;
}

} // namespace

// Made at the first frame rather than with the window: making it is the longest wait of a start, and
// the pictures the frame shows are made meanwhile.
bool SdlWindowBackend::makeRenderer(Engine& engine) {
    // Only what the frame shows: the rest would only slow the renderer down.
    const auto shown = pictures_->start(
        engine.drawList(), [](const PictureMaker::Key&) { return false; }, true);
    // While the GL driver still loads (beside this thread), the frame's labels are rendered and the
    // heap for its pictures' copies is touched (no longer than the loading lasts).
    labels_->renderAhead(engine.drawList());
    HeapAhead heap;
    heap.reserve(rasterBytes(engine, shown), [this] { return !drivers_ || drivers_->loaded(); });
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    drivers_.reset();
    heap.release();
    if (!renderer_) {
        mapLargeBlocks();
        refuse(engine, "cannot draw in the window", SDL_GetError());
        failed_ = true;
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    areas_ = AreaPresenter::find(window_, renderer_);
    if (areas_) engine.log.line("window: software GL, each frame shows only its changed areas");
    // Shown areas are copied at once, with no swap that waits for the display.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !areas_;
    makePainter(engine);
    compositor_ = std::make_unique<FrameCompositor>(renderer_, areas_.get());
    updateScreen(engine);
    return true;
}

void SdlWindowBackend::makePainter(Engine& engine) {
    painter_ =
        std::make_unique<DrawListPainter>(renderer_, engine, &rasters_, pictures_.get(), labels_.get());
}

SdlWindowBackend::~SdlWindowBackend() {
    tidying_.join();
    compositor_.reset();
    painter_.reset();
    labels_.reset(); // its fonts close before SDL_ttf does
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttf_) TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowBackend::updateScreen(Engine& engine) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    else
        SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return; // minimised
    engine.screen.width = pw;
    engine.screen.height = ph;
    engine.screen.density = float(pw) / float(w);
    frame_ = {engine.screen.density, float(pw), float(ph)};
}

void SdlWindowBackend::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindowBackend::pollEvents(Engine& engine) {
    std::vector<PointerInput> pointer;
    auto add = [&](const PointerInput& p) {
        // Moves between two frames only matter where they end.
        if (p.type == PointerType::Move && !pointer.empty() && pointer.back().type == PointerType::Move)
            pointer.back() = p;
        else
            pointer.push_back(p);
    };
    if (failed_) return false;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullscreen();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                updateScreen(engine), exposed_ = true;
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                exposed_ = true;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                if (auto cancelled = pointer_.cancel()) add(*cancelled);
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
            compositor_->forget();
            break;
        case SDL_RENDER_DEVICE_RESET: // the textures are gone with the device
            compositor_->forget();
            makePainter(engine);
            break;
        default:
            for (const PointerInput& p : pointer_.translate(e, frame_))
                add(p);
        }
    }
    for (const PointerInput& p : pointer)
        engine.input().queue(p);
    return open;
}

float SdlWindowBackend::frameSeconds() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt =
        lastTick_ ? float(double(now - lastTick_) / double(SDL_GetPerformanceFrequency())) : 1.0f / 60;
    lastTick_ = now;
    return dt;
}

void SdlWindowBackend::present(Engine& engine) {
    if (!renderer_ && (failed_ || !makeRenderer(engine))) return;
    painter_->prepare(engine.drawList(), compositor_->baseItems());
    painted_ = compositor_->present(*painter_, engine.drawList(), exposed_);
    exposed_ = false;
    if (painted_ && !presented_) {
        presented_ = true;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - processStart);
        engine.log.line("window: first frame after " + std::to_string(ms.count()) + " ms");
        mixer_.open(); // after the first picture: the sound device can take a while to open
        labels_->forgetAhead();
        mapLargeBlocks(); // again, after the heap kept for the frame: what it freed goes back below
        tidying_ = Alongside([this] { rasters_.tidy(); });
    }
    painter_->uploadMade();
    mixer_.play(engine.audio());
    if (!painted_) return;
    // A new scene's first frame shows all it draws: what the scene before drew alone goes. What
    // painting frees (pictures, labels, the GL driver's own) goes back to the system about once a
    // second of painting (a fraction of a millisecond each time).
    constexpr int kFramesBetweenReturns = 60;
    const bool newScene = engine.scenesPlaced() != paintedScene_;
    if (newScene) {
        paintedScene_ = engine.scenesPlaced();
        painter_->forgetUnshown();
    }
    if (newScene || ++paintedSinceReturn_ >= kFramesBetweenReturns) {
        paintedSinceReturn_ = 0;
        returnFreedMemory();
    }
}

void SdlWindowBackend::waitForFrame(double stillSeconds) {
#ifdef __EMSCRIPTEN__
    return; // the page's repaint paces the frames, and a wait here would stop the page
#endif
    // A still game wakes at least this often: its frame time stays below the cap of 0.1 s, and
    // whatever goes on by real time alone (an ad loading) shows.
    constexpr double kLongestWait = 0.09;
    const double freq = double(SDL_GetPerformanceFrequency());
    auto since = [&](Uint64 t) { return double(SDL_GetPerformanceCounter() - t) / freq; };
    if (!lastTick_) return;
    if (!painted_ && stillSeconds > 0) {
        const double left = std::min(stillSeconds, kLongestWait) - since(lastTick_);
        if (left > 0) SDL_WaitEventTimeout(nullptr, int(std::ceil(left * 1000)));
        return;
    }
    // A frame that presented waited for the display, if it syncs; keep to about 60 frames a second
    // otherwise, rather than spin, and guard against a display whose swap does not wait.
    const double minSeconds = painted_ && vsync_ ? 1.0 / 240 : 1.0 / 60;
    const double spent = since(lastTick_);
    if (spent < minSeconds) SDL_Delay(Uint32((minSeconds - spent) * 1000));
}

bool SdlWindowBackend::screenshot(Engine& engine, const std::string& path) {
    return writeScreenshot(engine, path);
}

} // namespace eng

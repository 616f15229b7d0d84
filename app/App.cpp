#include "app/App.h"

#include "app/AssetsFolder.h"
#include "app/games.h"
#include "platform/audio/Audio.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/AssetStore.h"
#include "platform/input/Input.h"
#include "platform/scene/Dump.h"
#include "platform/scene/SceneLoader.h"
#include "shell/storedChoices.h"
#ifdef FN_HAVE_SDL
#include "platform/backend/sdl/SdlAssetChecker.h"
#include "platform/backend/sdl/SdlBackend.h"
#endif

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace fn {

namespace {

std::unique_ptr<eng::Backend> makeBackend(eng::Engine& engine, const Options& o,
                                          [[maybe_unused]] std::function<void()> whileOpening) {
    if (o.headless) return std::make_unique<eng::HeadlessBackend>();
#ifdef FN_HAVE_SDL
    eng::WindowOptions w;
    w.width = o.width;
    w.height = o.height;
    w.fullscreen = o.fullscreen;
    w.whileOpening = std::move(whileOpening);
    return eng::openWindow(engine, w);
#else
    engine.log.line("app: this build has no window backend; run with --headless");
    return nullptr;
#endif
}

bool writeScreenshot(eng::Engine& engine, eng::Backend& backend, const Options& o) {
    if (!o.headless) return backend.screenshot(engine, o.screenshot);
#ifdef FN_HAVE_SDL
    return eng::writeScreenshot(engine, o.screenshot);
#else
    engine.log.line("app: this build cannot write screenshots");
    return false;
#endif
}

} // namespace

bool App::setUp(int argc, char** argv, ExtraTypes extra) {
    if (!readCommandLine(argc, argv) || !registerTypes(extra)) return false;
    exitCode_ = 1; // from here on, a set-up that stops has failed
    if (!openLog() || !findAssetsFolder(argc > 0 ? argv[0] : nullptr) || !openSoundLog()) return false;
    // The window opens first: its start is the longest wait, and the stored values and the seed are
    // not needed before the scene loads.
    if (!startReplay() || !openBackend()) return false;
    openStoredChoices();
    chooseSeed();
    if (!startRecording() || !loadScene() || !startAutoplay()) return false;
    setLimits();
    exitCode_ = 0;
    return true;
}

bool App::readCommandLine(int argc, char** argv) {
    const ParseResult parsed = parseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "first-numbers: %s\n%s", parsed.error.c_str(), usage());
        exitCode_ = 2;
        return false;
    }
    o_ = parsed.options;
    if (o_.help) std::fputs(usage(), stdout);
    return !o_.help;
}

bool App::registerTypes(ExtraTypes extra) {
    try {
        registerGame(engine_.registry);
        if (extra) extra(engine_.registry);
    } catch (const std::logic_error& e) {
        std::fprintf(stderr, "first-numbers: %s\n", e.what());
        exitCode_ = 1;
        return false;
    }
    return true;
}

bool App::openLog() { return o_.log.empty() || engine_.log.openFile(o_.log); }

bool App::findAssetsFolder(const char* argv0) {
    const AssetsFolder assets = findAssets(o_.assets, FN_INSTALLED_ASSETS, programFile(argv0));
    if (assets.found.empty() && !o_.assets.empty()) {
        engine_.log.line("app: --assets " + o_.assets + ": no such folder");
        return false;
    }
    if (assets.found.empty()) {
        std::string places;
        for (const auto& p : assets.tried)
            places += "\n  " + p.string();
        engine_.log.line("app: the game's assets are in none of these places:" + places);
        return false;
    }
    engine_.assets().setRoot(assets.found.string());
#ifdef FN_HAVE_SDL
    engine_.assets().setChecker(eng::makeSdlAssetChecker());
#endif
    return true;
}

bool App::openSoundLog() { return o_.soundLog.empty() || engine_.audio().openSoundLog(o_.soundLog); }

// A replay brings the run it recorded: its window, scene and seed, unless given here.
bool App::startReplay() {
    if (o_.replay.empty()) return true;
    if (!engine_.input().startReplay(o_.replay)) return false;
    const auto& h = engine_.input().replayHeader();
    if (!o_.windowGiven) o_.width = h.width, o_.height = h.height;
    if (!o_.sceneGiven && !h.scene.empty()) o_.scene = h.scene;
    if (!o_.seedGiven && h.hasSeed) o_.seed = h.seed;
    return true;
}

// A replay starts from the stored values its run began with and never writes the player's file: a
// recording without them starts from a copy of it.
void App::openStoredChoices() {
    declareStoredChoices(engine_.prefs);
    const auto& h = engine_.input().replayHeader();
    if (!o_.prefs.empty())
        engine_.prefs.open(o_.prefs);
    else if (o_.replay.empty())
        engine_.prefs.openDefault();
    else if (!h.prefs.empty())
        engine_.prefs.openInMemory(nlohmann::json::parse(h.prefs));
    else
        engine_.prefs.openCopy(eng::Prefs::defaultPath());
    if (!o_.lang.empty()) engine_.prefs.setString("dil", o_.lang);
}

// Each start deals a new game unless a seed is given (here or by a replay that holds one); the log
// names the seed drawn, so that `--seed N` plays the same game again.
void App::chooseSeed() {
    if (!o_.seedGiven && o_.replay.empty()) {
        std::random_device entropy;
        o_.seed = (std::uint64_t(entropy()) << 32) ^ entropy();
        engine_.log.line("seed: " + std::to_string(o_.seed));
    }
    engine_.random.reseed(o_.seed);
}

bool App::openBackend() {
    engine_.screen.width = o_.width;
    engine_.screen.height = o_.height;
    // The first scene is read (and its assets checked) while the window opens.
    std::function<void()> readScene = [this] {
        try {
            sceneRead_ = eng::readSceneFile(engine_, o_.scene);
        } catch (...) { // read again by loadScene(), which says why
        }
    };
    if (o_.headless || !eng::Engine::isPlainSceneName(o_.scene)) readScene = nullptr;
    backend_ = makeBackend(engine_, o_, readScene);
    return backend_ != nullptr;
}

bool App::loadScene() {
    if (!sceneRead_) return engine_.loadSceneNow(o_.scene);
    engine_.setScene(std::move(sceneRead_));
    return true;
}

// Recording starts before the scene loads, so it holds the stored values the run began with.
bool App::startRecording() {
    return o_.record.empty() || engine_.input().startRecording(o_.record, o_.scene, o_.seed);
}

bool App::startAutoplay() {
    if (!o_.autoplay) return true;
    auto player = makeAutoplay(o_.scene, o_.autoplayLosing);
    if (!player) {
        engine_.log.line("autoplay: no player for scene \"" + o_.scene + "\"");
        return false;
    }
    autoplay_ = std::make_unique<AutoplayDriver>(engine_, std::move(player));
    return true;
}

// Headless runs stop by themselves: a set length, the end of a replay, an autoplay's frame budget
// (its game's), or a minute of game time.
void App::setLimits() {
    maxFrames_ = o_.frames;
    if (o_.headless && o_.seconds > 0) maxFrames_ = long(std::ceil(o_.seconds * 60));
    if (o_.headless && !maxFrames_)
        maxFrames_ = autoplay_ ? gameForScene(o_.scene)->frameBudget : o_.replay.empty() ? 60 * 60 : 0;
    // A recording holds frame numbers, not frame times, and an autoplay player times its actions in
    // frames: such runs step by a fixed 1/60 s in a window too (the display's refresh still paces
    // them), so a replay is the same run and an autoplay plays as it does headless.
    fixedStep_ = !o_.record.empty() || !o_.replay.empty() || o_.autoplay;
    mayWait_ = !o_.headless && !fixedStep_;
    started_ = std::chrono::steady_clock::now();
}

bool App::step() {
    // A still game waits for input in a window; a recorded, replayed or autoplayed run steps on at the
    // display's pace, frame by frame as it was counted.
    if (frames_) backend_->waitForFrame(mayWait_ ? engine_.stillFor() : 0);
    if (engine_.quitRequested() || !backend_->pollEvents(engine_)) return false;
    if (autoplay_ && (status_ = autoplay_->beforeFrame()) != AutoplayPlayer::Status::Playing) return false;
    const float real = backend_->frameSeconds();
    engine_.runFrame(fixedStep_ ? 1.0f / 60 : real);
    backend_->present(engine_);
    ++frames_;
    if (maxFrames_ && frames_ >= maxFrames_) return false;
    if (!o_.headless && o_.seconds > 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count() >= o_.seconds)
        return false;
    if (!o_.replay.empty() && !o_.frames && !o_.seconds && engine_.input().replayFinished()) return false;
    return true;
}

int App::finish() {
    if (backend_->failed()) return exitCode_ = 1;
    if (!o_.screenshot.empty() && !writeScreenshot(engine_, *backend_, o_)) exitCode_ = 1;
    if (!o_.dump.empty() && !eng::writeDump(engine_, o_.dump)) exitCode_ = 1;
    if (autoplay_) {
        if (status_ == AutoplayPlayer::Status::Done) {
            engine_.log.line("autoplay: level " + o_.scene + " done in " + std::to_string(frames_) +
                             " frames");
        } else {
            const std::string why = status_ == AutoplayPlayer::Status::Failed ? autoplay_->failure()
                                    : engine_.quitRequested()
                                        ? "the game quit"
                                        : "still playing after " + std::to_string(frames_) + " frames";
            engine_.log.line("autoplay: level " + o_.scene + " failed: " + why);
            exitCode_ = 1;
        }
    }
    return exitCode_;
}

int runApp(int argc, char** argv, App::ExtraTypes extra) {
    App app;
    if (!app.setUp(argc, argv, extra)) return app.exitCode();
    while (app.step()) {
    }
    return app.finish();
}

} // namespace fn

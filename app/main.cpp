// first-numbers: the command line, the backend, and the frame loop.
#include "app/CommandLine.h"
#include "app/registerGame.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/AssetStore.h"
#include "platform/input/Input.h"
#include "platform/scene/Dump.h"
#include "shell/autoplay/Autoplay.h"
#include "tests/fixtures/components/FixtureComponents.h"
#ifdef FN_HAVE_SDL
#include "platform/backend/sdl/SdlBackend.h"
#endif

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

namespace {

std::unique_ptr<eng::Backend> makeBackend(eng::Engine& engine, const fn::Options& o) {
    if (o.headless) return std::make_unique<eng::HeadlessBackend>();
#ifdef FN_HAVE_SDL
    eng::WindowOptions w;
    w.width = o.width;
    w.height = o.height;
    w.fullscreen = o.fullscreen;
    return eng::openWindow(engine, w);
#else
    engine.log.line("app: this build has no window backend; run with --headless");
    return nullptr;
#endif
}

bool writeScreenshot(eng::Engine& engine, eng::Backend& backend, const fn::Options& o) {
    if (!o.headless) return backend.screenshot(engine, o.screenshot);
#ifdef FN_HAVE_SDL
    return eng::writeScreenshot(engine, o.screenshot);
#else
    engine.log.line("app: this build cannot write screenshots");
    return false;
#endif
}

} // namespace

int main(int argc, char** argv) {
    const fn::ParseResult parsed = fn::parseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "first-numbers: %s\n%s", parsed.error.c_str(), fn::usage());
        return 2;
    }
    fn::Options o = parsed.options;
    if (o.help) {
        std::fputs(fn::usage(), stdout);
        return 0;
    }

    eng::Engine engine;
    fn::registerGame(engine.registry);
    fixtures::registerFixtureComponents(engine.registry);
    if (!o.log.empty() && !engine.log.openFile(o.log)) return 1;
    engine.assets().setRoot(o.assets.empty() ? eng::AssetStore::defaultRoot() : o.assets);
    if (!o.soundLog.empty() && !engine.audio().openSoundLog(o.soundLog)) return 1;

    // A replay brings the run it recorded: its window, scene, seed and stored values, unless given
    // here. It never writes the player's file: an older recording without stored values starts from
    // a copy of it.
    if (!o.replay.empty()) {
        if (!engine.input().startReplay(o.replay)) return 1;
        const auto& h = engine.input().replayHeader();
        if (!o.windowGiven) o.width = h.width, o.height = h.height;
        if (!o.sceneGiven && !h.scene.empty()) o.scene = h.scene;
        if (!o.seedGiven && h.hasSeed) o.seed = h.seed;
        if (!o.prefs.empty())
            engine.prefs.open(o.prefs);
        else if (!h.prefs.empty())
            engine.prefs.openInMemory(nlohmann::json::parse(h.prefs));
        else
            engine.prefs.openCopy(eng::Prefs::defaultPath());
    } else {
        engine.prefs.open(o.prefs.empty() ? eng::Prefs::defaultPath() : o.prefs);
    }
    if (!o.lang.empty()) engine.prefs.setString("dil", o.lang);
    engine.random.reseed(o.seed);
    engine.screen.width = o.width;
    engine.screen.height = o.height;

    auto backend = makeBackend(engine, o);
    if (!backend) return 1;
    // Recording starts before the scene loads, so it holds the stored values the run began with.
    if (!o.record.empty() && !engine.input().startRecording(o.record, o.scene, o.seed)) return 1;
    if (!engine.loadSceneNow(o.scene)) return 1;

    std::unique_ptr<fn::AutoplayDriver> autoplay;
    if (o.autoplay) {
        auto player = fn::makeAutoplay(o.scene, o.autoplayLosing);
        if (!player) {
            engine.log.line("autoplay: no player for scene \"" + o.scene + "\"");
            return 1;
        }
        autoplay = std::make_unique<fn::AutoplayDriver>(engine, std::move(player));
    }

    // Headless runs stop by themselves: a set length, the end of a replay or of an autoplay, or a
    // minute of game time (ten for an autoplay).
    long maxFrames = o.frames;
    if (o.headless && o.seconds > 0) maxFrames = long(std::ceil(o.seconds * 60));
    if (o.headless && !maxFrames) maxFrames = o.autoplay ? 60 * 60 * 10 : o.replay.empty() ? 60 * 60 : 0;
    const auto started = std::chrono::steady_clock::now();

    // A recording holds frame numbers, not frame times: recorded and replayed runs step by a fixed
    // 1/60 s in a window too (the display's refresh still paces them), so a replay is the same run.
    const bool fixedStep = !o.record.empty() || !o.replay.empty();
    long frames = 0;
    auto status = fn::AutoplayPlayer::Status::Playing;
    while (!engine.quitRequested()) {
        if (!backend->pollEvents(engine)) break;
        if (autoplay && (status = autoplay->beforeFrame()) != fn::AutoplayPlayer::Status::Playing) break;
        const float real = backend->frameSeconds();
        engine.runFrame(fixedStep ? 1.0f / 60 : real);
        backend->present(engine);
        ++frames;
        if (maxFrames && frames >= maxFrames) break;
        if (!o.headless && o.seconds > 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >= o.seconds)
            break;
        if (!o.replay.empty() && !o.frames && !o.seconds && engine.input().replayFinished()) break;
    }

    int exitCode = 0;
    if (!o.screenshot.empty() && !writeScreenshot(engine, *backend, o)) exitCode = 1;
    if (!o.dump.empty() && !eng::writeDump(engine, o.dump)) exitCode = 1;
    if (autoplay) {
        if (status == fn::AutoplayPlayer::Status::Done) {
            engine.log.line("autoplay: level " + o.scene + " done in " + std::to_string(frames) + " frames");
        } else {
            const std::string why = status == fn::AutoplayPlayer::Status::Failed ? autoplay->failure()
                                    : engine.quitRequested()
                                        ? "the game quit"
                                        : "still playing after " + std::to_string(frames) + " frames";
            engine.log.line("autoplay: level " + o.scene + " failed: " + why);
            exitCode = 1;
        }
    }
    return exitCode;
}

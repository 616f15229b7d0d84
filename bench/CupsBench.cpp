// The cup tower's costs: one physics step with a finished tower of twenty cups, and one frame of the
// level while the camera glides to the overview of the whole tower.
#include "app/games.h"
#include "games/cups/autoplay/CupPlayer.h"
#include "games/cups/kupsifirla.h"
#include "platform/Engine.h"
#include "platform/core/AssetStore.h"
#include "platform/physics/Physics.h"
#include "shell/autoplay/Autoplay.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The shipped level, played by its autoplay player until the twentieth cup has come to rest.
std::unique_ptr<eng::Engine> finishedTower(benchmark::State& state) {
    auto engine = std::make_unique<eng::Engine>();
    engine->log.setEcho(false);
    fn::registerGame(engine->registry);
    const auto prefs = std::filesystem::temp_directory_path() / "cups-bench-prefs.json";
    engine->prefs.open(prefs.string());
    // The source tree's assets, beside this file's folder.
    engine->assets().setRoot(
        (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string());
    if (!engine->loadSceneNow("11")) {
        state.SkipWithError("scene 11 does not load");
        return engine;
    }
    fn::AutoplayDriver driver(*engine, std::make_unique<fn::CupPlayer>(fn::CupPlayer::Plan::Win));
    for (int frame = 0; frame < 60 * 60 * 3; ++frame) {
        eng::SceneObject* canvas = engine->scene()->find("Canvas");
        if (canvas && canvas->get<fn::kupsifirla>()->kupsayisi == fn::kupsifirla::kWinningCount)
            return engine;
        driver.beforeFrame();
        engine->runFrame(1.0f / 60);
    }
    state.SkipWithError("the tower was not built");
    return engine;
}

void BM_CupTowerPhysicsStep(benchmark::State& state) {
    auto engine = finishedTower(state);
    for (auto _ : state)
        engine->physics().step(eng::Physics::kStep);
    state.counters["bodies"] = double(engine->physics().bodyCount());
}
BENCHMARK(BM_CupTowerPhysicsStep);

void BM_CupTowerOverviewFrame(benchmark::State& state) {
    auto engine = finishedTower(state);
    for (auto _ : state)
        engine->runFrame(1.0f / 60);
}
BENCHMARK(BM_CupTowerOverviewFrame);

} // namespace

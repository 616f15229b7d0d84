// The frame cost of a long finger line: ten thousand points drawn, while the finger rests (only the
// draw list grows with the line) and while it moves on (each frame adds a point to the polyline).
#include "games/tracing/InkLineTest.h"
#include "games/tracing/tracingGame.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Line.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kPoints = 10000;

// Where the finger is at step i: round and round a circle, so every step is a new point.
eng::Vec2 fingerAt(int i) {
    const float a = float(i) * 0.01f;
    return {640 + 250 * std::cos(a) + float(i % 7), 360 + 250 * std::sin(a)};
}

struct FingerLine {
    FingerLine() {
        engine.log.setEcho(false);
        fn::tracingGame.registerTypes(engine.registry);
        auto scene = std::make_unique<eng::Scene>(engine, "bench");
        auto camera = std::make_shared<eng::SceneObject>("Main Camera");
        camera->addComponent(std::make_unique<eng::Camera>());
        scene->root().addChild(std::move(camera));
        auto line = std::make_shared<eng::SceneObject>("line");
        line->addComponent(std::make_unique<eng::Line>());
        auto ink = std::make_unique<fn::InkLineTest>();
        ink->izin = true;
        line->addComponent(std::move(ink));
        scene->root().addChild(std::move(line));
        engine.setScene(std::move(scene));
        step(eng::PointerType::Down);
        while (int(engine.scene()->find("line")->get<eng::Line>()->points.size()) < kPoints)
            step(eng::PointerType::Move);
    }
    void step(eng::PointerType type) {
        const eng::Vec2 at = fingerAt(moves++);
        engine.input().queue({type, at.x, at.y});
        engine.runFrame(1.0f / 60);
    }
    void rest() {
        const eng::Vec2 at = fingerAt(moves - 1);
        engine.input().queue({eng::PointerType::Move, at.x, at.y});
        engine.runFrame(1.0f / 60);
    }
    eng::Engine engine;
    int moves = 0;
};

void BM_FingerLineResting(benchmark::State& state) {
    FingerLine f;
    for (auto _ : state)
        f.rest();
}
BENCHMARK(BM_FingerLineResting)->Unit(benchmark::kMicrosecond);

void BM_FingerLineGrowing(benchmark::State& state) {
    FingerLine f;
    for (auto _ : state)
        f.step(eng::PointerType::Move);
}
BENCHMARK(BM_FingerLineGrowing)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

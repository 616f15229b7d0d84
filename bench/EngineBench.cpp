// Frame-loop costs: a frame of many objects with per-frame components, finding by name, and cloning.
#include "platform/Engine.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/render/Label.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <benchmark/benchmark.h>

namespace {

// A small per-frame load: with a dt of 1/60 s, the default speed turns the object 1.5 degrees a
// frame.
class Spinner : public eng::Component {
  public:
    float speed = 90; // degrees per second
    static void describe(eng::TypeBuilder<Spinner>& t) { t.field("speed", &Spinner::speed); }
    void update() override { object().transform.rotation.z += speed * dt(); }
};

// The objects are named o0 to o(objects - 1) and sit directly under the root. The benchmarks below
// look them up by these names.
std::unique_ptr<eng::Engine> engineWith(int objects) {
    auto engine = std::make_unique<eng::Engine>();
    engine->log.setEcho(false);
    engine->registry.add<Spinner>("Spinner");
    auto scene = std::make_unique<eng::Scene>(*engine, "bench");
    for (int i = 0; i < objects; ++i) {
        auto obj = std::make_shared<eng::SceneObject>("o" + std::to_string(i));
        obj->addComponent(std::make_unique<Spinner>());
        scene->root().addChild(std::move(obj));
    }
    engine->setScene(std::move(scene));
    return engine;
}

void BM_Frame(benchmark::State& state) {
    auto engine = engineWith(int(state.range(0)));
    for (auto _ : state)
        engine->runFrame(1.0f / 60);
    // Counts objects rather than frames, so the runs with 100, 1000 and 5000 can be compared by
    // cost per object.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(5000);

void BM_FindByName(benchmark::State& state) {
    auto engine = engineWith(int(state.range(0)));
    // The object added last, "o999" in a scene of 1000.
    const std::string last = "o" + std::to_string(state.range(0) - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine->scene()->find(last));
}
BENCHMARK(BM_FindByName)->Arg(100)->Arg(1000);

void BM_CloneAndDestroy(benchmark::State& state) {
    auto engine = engineWith(10);
    eng::SceneObject* source = engine->scene()->find("o0");
    // Gives the cloned object a subtree of twenty plain children.
    for (int i = 0; i < 20; ++i)
        source->addChild(std::make_shared<eng::SceneObject>("child"));
    for (auto _ : state) {
        engine->scene()->destroy(engine->scene()->clone(*source));
        // Flushed inside the timed loop, so the cost of destroying is measured along with that of
        // cloning.
        engine->scene()->flushDestroys();
    }
}
BENCHMARK(BM_CloneAndDestroy);

} // namespace

namespace {

// The frame's draw list from many sprites and labels, sorted by draw order.
void BM_BuildDrawList(benchmark::State& state) {
    eng::Engine engine;
    engine.log.setEcho(false);
    auto scene = std::make_unique<eng::Scene>(engine, "bench");
    for (int i = 0; i < state.range(0); ++i) {
        auto obj = std::make_shared<eng::SceneObject>("s" + std::to_string(i));
        // Lays the objects on a grid of 16 columns and 9 rows, x from -8 to 7 and y from -4 to 4;
        // object 37 lands at (-3, -2). After 144 objects the places repeat.
        obj->transform.position = {float(i % 16) - 8, float(i / 16 % 9) - 4, 0};
        auto sprite = std::make_unique<eng::Sprite>();
        // Cycles through 0 to 4, so objects added one after another differ in order and the list
        // does not arrive already sorted.
        sprite->sortingOrder = i % 5;
        obj->addComponent(std::move(sprite));
        auto label = std::make_unique<eng::Label>();
        label->text = std::to_string(i);
        obj->addComponent(std::move(label));
        scene->root().addChild(std::move(obj));
    }
    engine.setScene(std::move(scene));
    for (auto _ : state)
        engine.renderer().build();
    // An item here is one object, which carries both a sprite and a label.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildDrawList)->Arg(100)->Arg(1000);

} // namespace

namespace {

// A physics step in a scene of many objects, a few of them with colliders.
void BM_PhysicsStep(benchmark::State& state) {
    auto engine = engineWith(int(state.range(0)));
    // Always ten boxes, one unit apart along x, whatever the range. The difference between the
    // runs with 100 and 1000 therefore comes from the objects that have no collider.
    for (int i = 0; i < 10; ++i) {
        auto obj = std::make_shared<eng::SceneObject>("c" + std::to_string(i));
        obj->transform.position = {float(i), 0, 0};
        obj->addComponent(std::make_unique<eng::BoxCollider>());
        engine->scene()->root().addChild(std::move(obj));
    }
    for (auto _ : state)
        engine->physics().step(eng::Physics::kStep);
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(1000);

} // namespace

// A restless child on every shipped scene: a seeded stream of taps, drags, long presses and
// cancelled presses at random points (a few just off the window) for two minutes of game time per
// scene. Any scene fault, a refused load or a lost scene fails it; built with the sanitizers
// (`make soak`, FN_MONKEY_SECONDS=600) so does any memory or undefined-behaviour fault.
#include "platform/core/Random.h"
#include "tests/GameTestKit.h"

#include <cstdlib>
#include <deque>
#include <functional>
#include <set>

namespace {

// The pointer events of a child who taps anything, one frame's events at a time.
class Monkey {
  public:
    Monkey(std::uint64_t seed, int width, int height) : width_(width), height_(height) {
        random_.reseed(seed);
    }

    // The events of the next frame (often none).
    std::vector<eng::PointerInput> nextFrame() {
        if (plan_.empty()) planGesture();
        auto events = std::move(plan_.front());
        plan_.pop_front();
        return events;
    }
    // A scene change drops a press still held; a new press takes a finger a moment (a tenth of a
    // second) after the new scene shows.
    void forget() {
        plan_.clear();
        plan_.resize(6);
    }

  private:
    eng::Vec2 anywhere() {
        // A few points fall just outside the window, as a finger sliding off the edge does.
        return {random_.range(-20.0f, float(width_) + 20), random_.range(-20.0f, float(height_) + 20)};
    }
    void at(eng::PointerType type, eng::Vec2 p, int frame) {
        while (int(plan_.size()) <= frame)
            plan_.emplace_back();
        plan_[frame].push_back({type, p.x, p.y});
    }
    void planGesture() {
        using T = eng::PointerType;
        const eng::Vec2 from = anywhere();
        const int kind = random_.range(0, 9);
        if (kind <= 4) { // a tap, the most common
            at(T::Down, from, 0);
            at(T::Up, from, random_.range(1, 6));
        } else if (kind <= 6) { // a drag, fast or slow, maybe back and forth
            const eng::Vec2 to = anywhere();
            const int steps = random_.range(2, 40);
            at(T::Down, from, 0);
            for (int i = 1; i <= steps; ++i) {
                const float t = float(i) / float(steps);
                at(T::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, i);
            }
            at(T::Up, to, steps + 1);
        } else if (kind == 7) { // a long press, the finger trembling
            const int hold = random_.range(30, 180);
            at(T::Down, from, 0);
            for (int i = 10; i < hold; i += 10)
                at(T::Move, {from.x + random_.range(-3.0f, 3.0f), from.y + random_.range(-3.0f, 3.0f)}, i);
            at(T::Up, from, hold);
        } else if (kind == 8) { // a press the window loses
            at(T::Down, from, 0);
            at(T::Move, anywhere(), random_.range(1, 10));
            at(T::Cancel, from, random_.range(11, 20));
        } else { // a pause
            plan_.resize(std::size_t(random_.range(1, 90)));
        }
    }

    int width_, height_;
    eng::Random random_;
    std::deque<std::vector<eng::PointerInput>> plan_;
};

std::vector<std::string> monkeyScenes() {
    std::vector<std::string> scenes = {"menu"};
    for (const fn::GameEntry* g : fn::games())
        for (const auto& s : g->scenes)
            scenes.push_back(s);
    return scenes;
}

// The menu has a button for every level; those whose scene has not landed yet refuse to load.
bool levelToCome(const std::string& line) {
    const std::string before = "scene: scenes/", after = ".json: cannot read the file";
    if (line.rfind(before, 0) != 0 || line.size() < before.size() + after.size() ||
        line.compare(line.size() - after.size(), after.size(), after) != 0)
        return false;
    const std::string name = line.substr(before.size(), line.size() - before.size() - after.size());
    const auto shipped = testkit::shippedScenes();
    return std::find(shipped.begin(), shipped.end(), name) == shipped.end();
}

long gameSeconds() {
    const char* given = std::getenv("FN_MONKEY_SECONDS");
    const long seconds = given ? std::atol(given) : 0;
    return seconds > 0 ? seconds : 120;
}

class MonkeyTest : public ::testing::TestWithParam<std::string>, protected testkit::GameEngine {};

TEST_P(MonkeyTest, RandomTapsDragsAndPressesNeverBreakTheScene) {
    const std::string scene = GetParam();
    const std::uint64_t seed = std::hash<std::string>()(scene) % 1000;
    engine.random.reseed(seed);
    ASSERT_TRUE(engine.loadSceneNow(scene)) << engine.log.lines().back();
    Monkey monkey(seed, engine.screen.width, engine.screen.height);
    const std::set<std::string> known = [] {
        auto all = monkeyScenes();
        return std::set<std::string>(all.begin(), all.end());
    }();
    const long frames = gameSeconds() * 60;
    std::size_t logged = 0;
    long visits = 0;
    for (long frame = 0; frame < frames; ++frame) {
        for (const auto& e : monkey.nextFrame())
            engine.input().queue(e);
        engine.runFrame(1.0f / 60);
        for (; logged < engine.log.lines().size(); ++logged) {
            const std::string& line = engine.log.lines()[logged];
            if (levelToCome(line)) continue;
            ASSERT_NE(line.rfind("scene: ", 0), 0u) << "seed " << seed << ", frame " << frame << " in "
                                                    << engine.activeSceneName() << ": " << line;
        }
        ASSERT_NE(engine.scene(), nullptr) << "seed " << seed << ", frame " << frame << ": no scene";
        const std::string now = engine.activeSceneName();
        ASSERT_TRUE(known.count(now))
            << "seed " << seed << ", frame " << frame << ": in scene \"" << now << "\"";
        // Wandering off (home, or to a level from the menu) is allowed; the monkey comes back.
        if (now != scene) {
            ++visits;
            monkey.forget();
            engine.clock.rate = 1;
            ASSERT_TRUE(engine.loadSceneNow(scene)) << engine.log.lines().back();
        }
    }
    RecordProperty("visits", int(visits));
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyTest, ::testing::ValuesIn(monkeyScenes()),
                         [](const auto& info) { return info.param; });

} // namespace

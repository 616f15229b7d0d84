// The shipped runner played to its end by its autoplay player at three window shapes, watching in
// every frame that each background layer covers the whole view.
#include "pieces/parallax.h"
#include "shell/autoplay/Autoplay.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <string>

namespace {

// The part of the view's width, in world units, that no tile of the layer covers (0: none).
float uncovered(const eng::SceneObject& layer, float left, float right) {
    std::vector<eng::Bounds> tiles;
    for (const auto* s : layer.getAllInChildren<eng::Sprite>())
        tiles.push_back(s->bounds());
    // The sweep below needs the tiles from left to right, since it remembers only how far the view
    // is covered so far.
    std::sort(tiles.begin(), tiles.end(),
              [](const eng::Bounds& a, const eng::Bounds& b) { return a.min.x < b.min.x; });
    float gap = 0, reached = left;
    // For a view from 0 to 10 with tiles -1 to 4 and 6 to 9, the hole from 4 to 6 adds 2 and the
    // uncovered end from 9 to 10 adds 1, giving 3.
    for (const auto& t : tiles) {
        // Clipping to the right edge keeps a tile that starts beyond the view from counting space
        // outside it.
        if (t.min.x > reached) gap += std::min(t.min.x, right) - reached;
        reached = std::max(reached, t.max.x);
        if (reached >= right) break;
    }
    return gap + std::max(0.0f, right - reached);
}

TEST(RunnerPlaythrough, TenNumbersInOrderOneFaintAndTheBackgroundWholeAtEveryShape) {
    struct Run {
        std::uint64_t seed;
        const char* dil;
        int w, h;
    };
    for (const Run run : {Run{3, "tr", 1280, 720}, Run{8, "en", 1024, 768}, Run{21, "tr", 1680, 720}}) {
        SCOPED_TRACE(std::to_string(run.seed) + " " + run.dil + " " + std::to_string(run.w) + "x" +
                     std::to_string(run.h));
        testkit::GameEngine game;
        eng::Engine& engine = game.engine;
        ASSERT_TRUE(game.start("9", {run.seed, run.dil, run.w, run.h})) << game.lastLine();

        fn::AutoplayDriver driver(engine, fn::makeAutoplay("9", false));
        auto status = fn::AutoplayPlayer::Status::Playing;
        float worstGap = 0;
        // The cap of 10800 frames is three minutes of play at 60 frames a second, so a run that
        // never finishes still ends and fails at the status check.
        for (long frame = 0; frame < 60 * 60 * 3 && status == fn::AutoplayPlayer::Status::Playing; ++frame) {
            status = driver.beforeFrame();
            engine.runFrame(1.0f / 60);
            const auto view = eng::WorldView::of(engine);
            // Half the view's width follows from its half height and the window's shape: at
            // 1280x720 it is about 1.78 times the half height.
            const float half = view.halfHeight * view.w / view.h;
            // Measured after each frame has run, so the camera and the layers are compared at
            // their positions of the same frame.
            for (const auto* layer : engine.scene()->root().getAllInChildren<fn::parallax>())
                worstGap = std::max(worstGap,
                                    uncovered(layer->object(), view.center.x - half, view.center.x + half));
        }
        ASSERT_EQ(status, fn::AutoplayPlayer::Status::Done) << driver.failure();
        EXPECT_LT(worstGap, 1e-3f);
        const auto view = eng::WorldView::of(engine);
        EXPECT_EQ(view.w, run.w); // no band beside or above the world
        EXPECT_EQ(view.h, run.h);

        std::vector<std::string> numbers;
        int fails = 0;
        const auto sounds = testkit::soundsPlayed(engine.audio());
        for (const auto& p : sounds) {
            EXPECT_EQ(p.object, "player");
            // Only clips in the run's language folder count as spoken numbers; effects live under
            // sounds/fx.
            if (p.clip.rfind(std::string("sounds/") + run.dil + "/", 0) == 0) numbers.push_back(p.clip);
            fails += p.clip == "sounds/fx/fail.ogg";
        }
        std::vector<std::string> inOrder;
        for (int n = 1; n <= 10; ++n)
            inOrder.push_back(std::string("sounds/") + run.dil + "/" + std::to_string(n) + ".ogg");
        EXPECT_EQ(numbers, inOrder);
        // The one failure is the wrong number the autoplay player taps on purpose in the first
        // group.
        EXPECT_EQ(fails, 1);
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.back().clip, "sounds/fx/alkis.ogg");
        EXPECT_TRUE(engine.scene()->byPath("Canvas/Panel")->shownInScene());
        EXPECT_EQ(engine.clock.rate, 0);
        // Scene faults are logged with this prefix, so the shipped scene must load and play
        // without one.
        for (const auto& line : engine.log.lines())
            EXPECT_NE(line.rfind("scene: ", 0), 0u) << line;
    }
}

} // namespace

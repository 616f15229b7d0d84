// The shipped puzzle levels: what a whole autoplay run sounds like and uncovers, and their layout.
#include "games/puzzle/puzzleParca.h"
#include "shell/autoplay/Autoplay.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Layout.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the clips from one language's folder in the order played. `rfind` from position 0 can
// match only at the start of the path, which makes it a prefix test.
std::vector<std::string> voicesIn(const eng::Audio& audio, const std::string& lang) {
    std::vector<std::string> voices;
    for (const auto& p : testkit::soundsPlayed(audio))
        if (p.clip.rfind("sounds/" + lang + "/", 0) == 0) voices.push_back(p.clip);
    return voices;
}

TEST(PuzzlePlaythroughTest, BothLevelsArePlayedToThePanelLevel12InOrder) {
    struct Case {
        const char* scene;
        std::uint64_t seed;
    };
    // Each case gets an engine of its own, so no sound or scene state carries over.
    for (const Case c : {Case{"12", 3}, Case{"8", 3}, Case{"8", 11}}) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " seed " << c.seed);
        testkit::GameEngine game;
        eng::Engine& engine = game.engine;
        ASSERT_TRUE(game.start(c.scene, {.seed = c.seed, .dil = "en"})) << game.lastLine();

        const auto result = fn::playHeadless(engine, fn::makeAutoplay(c.scene, false));
        ASSERT_EQ(result.status, fn::AutoplayPlayer::Status::Done) << result.reason;
        EXPECT_TRUE(engine.scene()->byPath("Canvas/Panel")->shownInScene());

        auto voices = voicesIn(engine.audio(), "en");
        // Only "12" must speak its numbers in order; for "8" the clips are sorted first, which
        // still proves that each number was spoken exactly once. "sounds/en/" is ten characters
        // long, so `substr(10)` turns "sounds/en/7.ogg" into "7.ogg" and `stoi` reads 7. Sorting
        // the plain strings would put 10 before 2.
        if (std::string(c.scene) == "8")
            std::sort(voices.begin(), voices.end(),
                      [](auto& a, auto& b) { return std::stoi(a.substr(10)) < std::stoi(b.substr(10)); });
        std::vector<std::string> expected;
        for (int n = 1; n <= 12; ++n)
            expected.push_back("sounds/en/" + std::to_string(n) + ".ogg");
        EXPECT_EQ(voices, expected);
        const std::vector<std::string> clips = testkit::clipsPlayed(engine.audio());
        // The lock clip belongs to snapping in, so the autoplay's first drop, let go halfway, must
        // not add a thirteenth.
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/fx/locked.ogg"), 12);
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/fx/alkis.ogg"), 1);
        for (int n = 1; n <= 12; ++n)
            EXPECT_TRUE(engine.scene()->byPath("tahta/t" + std::to_string(n))->shownInScene());
    }
}

// A dealt piece lies on the start point and looks for its place in every update while it is not
// dragged, so a place too near would take it before the child touched it.
TEST(PuzzlePlaythroughTest, NoShippedPlaceLiesInTheStartPointsCatchZoneAndEachShowsItsNumber) {
    for (const std::string level : {"8", "12"}) {
        SCOPED_TRACE(level);
        testkit::GameEngine game;
        ASSERT_TRUE(game.engine.loadSceneNow(level));
        const eng::Scene& scene = *game.engine.scene();
        const eng::Vec3 start = scene.byPath("tahta/referans")->worldPosition();
        for (int n = 1; n <= 12; ++n) {
            const eng::SceneObject* place = scene.byPath("tahta/y" + std::to_string(n));
            ASSERT_TRUE(place);
            const eng::Vec3 at = place->worldPosition();
            // The zone is a square, so enough distance on one axis will do: a place 2.5 across and
            // 0 up passes, one 2 across and 2 up fails against 2.1.
            EXPECT_TRUE(std::fabs(at.x - start.x) >= fn::puzzleParca::catchZone ||
                        std::fabs(at.y - start.y) >= fn::puzzleParca::catchZone)
                << "y" << n;
            // The autoplay finds a place by the number it shows, while the piece finds it by the
            // name "y" plus its own, so the two must agree.
            EXPECT_EQ(fn::AutoplayContext(game.engine).labelText(*place), std::to_string(n));
        }
    }
}

TEST(PuzzlePlaythroughTest, TheEndPanelLeavesTheWholeBoardInSightAtEveryWindowShape) {
    struct Shape {
        int w, h;
    };
    for (const std::string level : {"8", "12"})
        for (const Shape shape : {Shape{1280, 720}, Shape{1024, 768}, Shape{720, 1280}, Shape{1680, 720}}) {
            SCOPED_TRACE(level + " " + std::to_string(shape.w) + "x" + std::to_string(shape.h));
            testkit::GameEngine game;
            ASSERT_TRUE(game.start(level, {.width = shape.w, .height = shape.h}));
            eng::Engine& engine = game.engine;
            const eng::WorldView view = eng::WorldView::of(engine);
            const eng::Bounds b = engine.scene()->byPath("tahta/cerceve")->get<eng::Sprite>()->bounds();
            // Window y grows downwards while world y grows upwards, so the top left corner comes
            // from the smallest x and the largest y.
            const eng::Vec2 lo = view.worldToScreen({b.min.x, b.max.y}),
                            hi = view.worldToScreen({b.max.x, b.min.y});
            eng::SceneObject& panel = *engine.scene()->byPath("Canvas/Panel");
            panel.setShown(true);
            int seen = 0;
            for (const auto* image : panel.getAllInChildren<eng::Image>()) {
                eng::Quad q;
                // Images that draw nothing cannot cover the board. The count after the loop keeps
                // the test from passing because all were skipped.
                if (!image->object().shownInScene() || image->sprite.empty() ||
                    !eng::uiQuad(engine, image->object(), q))
                    continue;
                ++seen;
                for (const eng::Vec2 p : q.p) {
                    EXPECT_TRUE(p.x >= 0 && p.x <= float(shape.w) && p.y >= 0 && p.y <= float(shape.h))
                        << image->object().path() << " leaves the window";
                }
                // Given a braced list, `minmax` returns values and not references, so the bounds
                // stay valid after this line.
                const auto [x0, x1] = std::minmax({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x});
                const auto [y0, y1] = std::minmax({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
                // Lying clear on one side is enough, and touching edges are allowed: with the
                // board ending at x 900, an image starting at 900 passes, while one starting at
                // 899 must be clear above, below or to the left.
                EXPECT_TRUE(x0 >= hi.x || x1 <= lo.x || y0 >= hi.y || y1 <= lo.y)
                    << image->object().path() << " covers the board";
            }
            EXPECT_EQ(seen, 4); // the box, the medal and the two buttons
        }
}

} // namespace

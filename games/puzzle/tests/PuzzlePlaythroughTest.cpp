// The shipped puzzle levels: what a whole autoplay run sounds like and uncovers, and their layout.
#include "games/puzzle/puzzleParca.h"
#include "shell/autoplay/Autoplay.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the clips under the language's own folder, in playing order, so effects such as the lock
// sound drop out.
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
    // Level 8 runs with two seeds because its order of pieces is random.
    for (const Case c : {Case{"12", 3}, Case{"8", 3}, Case{"8", 11}}) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " seed " << c.seed);
        testkit::GameEngine game;
        eng::Engine& engine = game.engine;
        ASSERT_TRUE(game.start(c.scene, {.seed = c.seed, .dil = "en"})) << game.lastLine();

        const auto result = fn::playHeadless(engine, fn::makeAutoplay(c.scene, false));
        ASSERT_EQ(result.status, fn::AutoplayPlayer::Status::Done) << result.reason;
        EXPECT_TRUE(engine.scene()->byPath("Canvas/Panel")->shownInScene());

        auto voices = voicesIn(engine.audio(), "en");
        // Random order is sorted away here, while level 12 stays unsorted so that its order is
        // tested too. "sounds/en/" has 10 characters, so `substr(10)` of "sounds/en/12.ogg" is
        // "12.ogg" and `stoi` reads 12; sorting as text would put 10 before 2.
        if (std::string(c.scene) == "8")
            std::sort(voices.begin(), voices.end(),
                      [](auto& a, auto& b) { return std::stoi(a.substr(10)) < std::stoi(b.substr(10)); });
        std::vector<std::string> expected;
        for (int n = 1; n <= 12; ++n)
            expected.push_back("sounds/en/" + std::to_string(n) + ".ogg");
        EXPECT_EQ(voices, expected);
        std::vector<std::string> clips;
        for (const auto& p : testkit::soundsPlayed(engine.audio()))
            clips.push_back(p.clip);
        // One lock per piece: the player's first, short drop must not add a thirteenth.
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/fx/locked.ogg"), 12);
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/fx/alkis.ogg"), 1);
        for (int n = 1; n <= 12; ++n)
            EXPECT_TRUE(engine.scene()->byPath("tahta/t" + std::to_string(n))->shownInScene());
    }
}

// A freshly dealt piece is not being dragged, so a place this near the start would snap it in
// before the child touched it.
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
            // One axis is enough, as the zone is a square: 3 off in x and 0 in y is already
            // outside.
            EXPECT_TRUE(std::fabs(at.x - start.x) >= fn::puzzleParca::catchZone ||
                        std::fabs(at.y - start.y) >= fn::puzzleParca::catchZone)
                << "y" << n;
            // The autoplay player finds a place by this text, so a wrong label would send it to
            // the wrong outline.
            EXPECT_EQ(fn::AutoplayContext(game.engine).labelText(*place), std::to_string(n));
        }
    }
}

} // namespace

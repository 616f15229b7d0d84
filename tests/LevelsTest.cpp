// Every level of the games table, the same checks: the scene loads and plays with no scene fault,
// its autoplay wins (and loses, where the level can be lost) within the game's frame budget, its
// back-to-menu button leads home with the clock running again, and two runs with one seed give one
// dump. A game's own tests keep only its own rules.
#include "app/games.h"
#include "platform/input/Button.h"
#include "platform/input/PointerHits.h"
#include "platform/scene/Dump.h"
#include "tests/GameTestKit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

// One test parameter: a scene together with the table entry it came from. The entry is pointed to,
// not owned.
struct Level {
    const fn::GameEntry* game;
    std::string scene;
};

// GoogleTest finds this by argument lookup and uses it in failure messages; without it a Level
// would be printed as raw bytes.
void PrintTo(const Level& l, std::ostream* out) { *out << l.game->name << " level " << l.scene; }

std::vector<Level> levels() {
    std::vector<Level> out;
    for (const fn::GameEntry* g : fn::games())
        for (const auto& s : g->scenes)
            out.push_back({g, s});
    return out;
}

// A level counts as losable when makeAutoplay gives a player for the losing case. That player is
// dropped at once; the test makes its own.
std::vector<Level> losableLevels() {
    std::vector<Level> out;
    for (const Level& l : levels())
        if (fn::makeAutoplay(l.scene, true)) out.push_back(l);
    return out;
}

// When the scene doesn't load, only the result's reason is filled in, and the dump and the faults
// stay empty.
struct LevelRun {
    fn::AutoplayResult result;
    nlohmann::json dump;
    std::vector<std::string> faults;
};

std::vector<std::string> faultsOf(const eng::Engine& engine) {
    std::vector<std::string> out;
    // Searching backwards from position 0 matches the prefix only at the start of a line, so a
    // line that mentions "scene: " further on is not a fault.
    for (const auto& line : engine.log.lines())
        if (line.rfind("scene: ", 0) == 0) out.push_back(line);
    return out;
}

// A shown button bound to the way back to the menu, on top where a child's finger reaches it.
std::optional<eng::Vec2> homeButton(eng::Engine& engine) {
    // A button qualifies when it has a place on the screen and a hit test there returns the
    // button's own object. One covered by something else is passed over and the search goes on.
    fn::AutoplayContext look(engine);
    for (auto* button : engine.scene()->root().getAllInChildren<eng::Button>()) {
        if (!button->object().shownInScene()) continue;
        for (const auto& b : button->onClick)
            if (b.op == "donMenu" || b.op == "anamenu")
                if (auto at = look.screenOf(button->object());
                    at && eng::hitUi(engine, *at).receiver == &button->object())
                    return at;
    }
    return std::nullopt;
}

// GoogleTest wants these names unique and made of letters, digits and underscores, so a game name
// or scene name with a space or a dash would break the suite.
std::string levelName(const ::testing::TestParamInfo<Level>& info) {
    return info.param.game->name + "_" + info.param.scene;
}

// The engine comes from the GameEngine base, so each test has a fresh one, and after play() it
// stays in the state where the play ended.
class LevelsTest : public ::testing::TestWithParam<Level>, protected testkit::GameEngine {
  protected:
    LevelRun play(bool losing, std::uint64_t seed = 7) {
        LevelRun run;
        // The seed is set before the load, so random numbers drawn while the scene loads repeat as
        // well.
        engine.random.reseed(seed);
        if (!engine.loadSceneNow(GetParam().scene)) {
            run.result.reason = "the scene did not load: " + engine.log.lines().back();
            return run;
        }
        run.result = fn::playHeadless(engine, fn::makeAutoplay(GetParam().scene, losing),
                                      GetParam().game->frameBudget);
        // Dump and faults are taken after the play, so they cover the load and the whole run.
        run.dump = eng::dumpState(engine);
        run.faults = faultsOf(engine);
        return run;
    }
};

TEST_P(LevelsTest, AutoplayWinsWithNoSceneFaultAndTheEndPanelLeadsHome) {
    const LevelRun won = play(false);
    ASSERT_EQ(won.result.status, fn::AutoplayPlayer::Status::Done) << won.result.reason;
    EXPECT_EQ(won.faults, std::vector<std::string>{});

    // The fixture's engine still stands at the end of the won level, so the search sees what the
    // player would see then.
    const auto home = homeButton(engine);
    ASSERT_TRUE(home) << "no shown button back to the menu at the level's end";
    testkit::tapAt(engine, *home);
    engine.runFrame(1.0f / 60);
    EXPECT_EQ(engine.activeSceneName(), "menu");
    // A rate other than 1 left behind by the level would make the menu's game time run at the
    // wrong speed.
    EXPECT_EQ(engine.clock.rate, 1.0f);
}

// The second run has an engine of its own, so nothing left over from the first can make them agree
// or differ. Both use seed 11 and the same frame budget.
TEST_P(LevelsTest, TwoRunsWithOneSeedGiveOneDump) {
    const LevelRun a = play(false, 11);
    testkit::GameEngine other;
    other.engine.random.reseed(11);
    ASSERT_TRUE(other.engine.loadSceneNow(GetParam().scene));
    const auto b = fn::playHeadless(other.engine, fn::makeAutoplay(GetParam().scene, false),
                                    GetParam().game->frameBudget);
    // Without this, two runs that got stuck in the same way would pass as equal.
    ASSERT_EQ(a.result.status, fn::AutoplayPlayer::Status::Done) << a.result.reason;
    EXPECT_EQ(a.result.frames, b.frames);
    EXPECT_EQ(a.dump, eng::dumpState(other.engine));
}

// Each thing the game needs, taken out of the shipped scene (its component alone, or its top object
// with all in it): the scene is refused with a message naming it, and the scene before keeps running.
TEST_P(LevelsTest, ALevelLackingWhatItsGameNeedsIsRefusedNamingIt) {
    const std::string scene = GetParam().scene;
    const fs::path shipped = testkit::shippedAssets();
    const auto doc = nlohmann::json::parse(std::ifstream(shipped / "scenes" / (scene + ".json")));
    testkit::TempDir assets;
    // Everything but the scenes is linked to the shipped assets, while the scenes folder is a real
    // one, so the altered scene is written there and never over the shipped file.
    for (const auto& e : fs::directory_iterator(shipped))
        if (e.path().filename() != "scenes")
            fs::create_symlink(e.path(), assets.path() / e.path().filename());
    fs::create_directories(assets.path() / "scenes");
    fs::copy_file(shipped / "scenes/menu.json", assets.path() / "scenes/menu.json");
    engine.assets().setRoot(assets.path().string());
    // Going to the menu first gives each attempt the same scene to fall back on. If the altered
    // scene loads after all, "(loaded)" is returned, which matches neither message looked for
    // below.
    const auto refusal = [&](const nlohmann::json& without) {
        assets.write(eng::Engine::sceneFile(scene), without.dump());
        EXPECT_TRUE(engine.loadSceneNow("menu"));
        const bool loaded = engine.loadSceneNow(scene);
        EXPECT_EQ(engine.activeSceneName(), loaded ? scene : "menu");
        return loaded ? std::string("(loaded)") : lastLine();
    };
    // An object without a name of its own goes by its template's name; with neither, it is the
    // empty string.
    const auto named = [](nlohmann::json& o) -> std::string {
        return o.value("name", o.value("template", ""));
    };
    int needs = 0;
    for (const fn::GameEntry::Need& need : GetParam().game->needs) {
        if (need.scene != scene) continue;
        ++needs;
        SCOPED_TRACE(need.object);
        auto without = doc;
        nlohmann::json* list = &without["objects"];
        nlohmann::json* holder = nullptr;
        // Walks the path one name at a time. For "a/b" the first step is "a", then from becomes 2
        // and the step is "b". The break at the last name is essential: find would give npos
        // there, and npos + 1 wraps to 0 and starts the walk again.
        for (std::size_t from = 0; from <= need.object.size(); from = need.object.find('/', from) + 1) {
            const std::string step = need.object.substr(from, need.object.find('/', from) - from);
            const auto it =
                std::find_if(list->begin(), list->end(), [&](auto& o) { return named(o) == step; });
            ASSERT_NE(it, list->end()) << step;
            holder = &*it;
            if (need.object.find('/', from) == std::string::npos) break;
            list = &(*holder)["children"];
        }
        auto& components = (*holder)["components"];
        const auto kept = components.size();
        components.erase(std::remove_if(components.begin(), components.end(),
                                        [&](const auto& c) { return c.value("type", "") == need.component; }),
                         components.end());
        // Proves that something was taken out. A component that the object gets from its template
        // is not in this list, and the refusal check would then test an unchanged scene.
        ASSERT_LT(components.size(), kept) << "the scene file itself holds the component";
        EXPECT_NE(refusal(without).find(eng::Engine::sceneFile(scene) + ": the " + GetParam().game->name +
                                        " game needs \"" + need.object + "\" with " + need.component +
                                        " to start"),
                  std::string::npos)
            << lastLine();

        // Second variant, from a fresh copy: for "a/b" the whole of "a" goes. The check asks only
        // for an opening quote and the top name, so a message naming another need under the same
        // top object passes too.
        without = doc;
        auto& objects = without["objects"];
        const std::string top = need.object.substr(0, need.object.find('/'));
        objects.erase(
            std::remove_if(objects.begin(), objects.end(), [&](auto& o) { return named(o) == top; }),
            objects.end());
        EXPECT_NE(refusal(without).find("\"" + top), std::string::npos) << lastLine();
    }
    // If no need names this scene, the loop skips them all and would pass without checking a
    // thing.
    EXPECT_GT(needs, 0) << "the game's entry names nothing its scene needs";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelsTest, ::testing::ValuesIn(levels()), levelName);

// Where the game's entry makes a losing player.
class LosingLevelsTest : public LevelsTest {};

// Done is asked of the losing player too: a loss is a finished play, not a failed run.
TEST_P(LosingLevelsTest, TheLosingPlayEndsTheLevelWithTheWayHome) {
    const LevelRun lost = play(true);
    ASSERT_EQ(lost.result.status, fn::AutoplayPlayer::Status::Done) << lost.result.reason;
    EXPECT_EQ(lost.faults, std::vector<std::string>{});
    EXPECT_TRUE(homeButton(engine)) << "no shown button back to the menu after the loss";
}

// Tests belong to the suite they are named for, so the derived fixture runs its own test and does
// not repeat those of LevelsTest.
INSTANTIATE_TEST_SUITE_P(EveryLosableLevel, LosingLevelsTest, ::testing::ValuesIn(losableLevels()),
                         levelName);

TEST(LevelsTable, EveryShippedLevelSceneIsInTheTableAndEveryTableSceneIsShipped) {
    std::set<std::string> inTable;
    for (const auto& l : levels())
        inTable.insert(l.scene);
    // Two empty sets would compare equal below.
    ASSERT_FALSE(inTable.empty()) << "the games table lists no level";
    std::set<std::string> shipped;
    // The menu is shipped but is no game's level, so it is left out before comparing.
    for (const auto& name : testkit::shippedScenes())
        if (name != "menu") shipped.insert(name);
    EXPECT_EQ(shipped, inTable) << "scene files under " << testkit::shippedAssets() << "/scenes";
}

TEST(LevelsTable, TheMenuLoadsAndRunsWithNoFault) {
    testkit::GameEngine game;
    ASSERT_TRUE(game.engine.loadSceneNow("menu"));
    for (int i = 0; i < 30; ++i)
        game.engine.runFrame(1.0f / 60);
    EXPECT_EQ(faultsOf(game.engine), std::vector<std::string>{});
}

TEST(LevelsTable, AComponentNameTakenTwiceStopsTheStartNamingBoth) {
    struct First : eng::Component {
        static void describe(eng::TypeBuilder<First>&) {}
    };
    struct Second : eng::Component {
        static void describe(eng::TypeBuilder<Second>&) {}
    };
    // This is the registry shared by the whole process and the probe is not taken out again, so
    // its name must not be that of a real component.
    eng::Registry& r = eng::Registry::global();
    r.add<First>("LevelsTableProbe");
    r.add<First>("LevelsTableProbe"); // the same type again is no conflict
    try {
        r.add<Second>("LevelsTableProbe");
        FAIL() << "a second type took the name";
    } catch (const std::logic_error& e) {
        // The message has to give the disputed name and both types, so that whoever adds a
        // component can find the clash.
        const std::string what = e.what();
        EXPECT_NE(what.find("LevelsTableProbe"), std::string::npos) << what;
        EXPECT_NE(what.find("First"), std::string::npos) << what;
        EXPECT_NE(what.find("Second"), std::string::npos) << what;
    }
}

} // namespace

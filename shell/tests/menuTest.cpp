// The shipped menu scene, played through real pointer input, and the game run from the command line.
#include "app/games.h"
#include "platform/input/Input.h"
#include "platform/render/Layout.h"
#include "shell/tests/ShellTestKit.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class menuTest : public shelltest::ShellTest {
  protected:
    menuTest() {
        fn::registerGame(engine.registry); // the levels the buttons load
        engine.prefs.open(home.file("prefs.json"));
        startMenu();
    }
    void startMenu() {
        ASSERT_TRUE(engine.loadSceneNow("menu")) << engine.log.lines().back();
        frames(1);
    }
    eng::SceneObject& at(const std::string& path) {
        eng::SceneObject* o = engine.scene()->byPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // A finger down and up at the centre of the object on the screen.
    void tap(const std::string& path) {
        eng::Quad q;
        ASSERT_TRUE(eng::uiQuad(engine, at(path), q)) << path;
        tapScreen(q);
    }
    // A child's tap, once the scene takes presses.
    void tapScreen(const eng::Quad& q) {
        while (engine.input().newSceneQuiet())
            frames(1);
        testkit::tapAt(engine, (q.p[0] + q.p[2]) * 0.5f);
        frames(1); // the load the click asked for
    }
    bool shown(const std::string& path) { return at(path).shownInScene(); }
    std::string picture(const std::string& path) { return at(path).get<eng::Image>()->sprite.path; }

    testkit::TempDir home;
};

TEST_F(menuTest, TwelveLevelButtonsLoadTheirLevels) {
    ASSERT_NE(engine.scene()->find("AdManager"), nullptr);
    ads->settings.failLoads = true; // no full-screen ad over the buttons
    tap("Canvas/Panel/English");    // close the first-run panel
    for (int k = 1; k <= 12; ++k) {
        const std::string level = std::to_string(k);
        SCOPED_TRACE(level);
        EXPECT_EQ(picture("Canvas/" + level), "sprites/menu/level_" + level + ".svg");
        const int hides = askedCount(" hide");
        tap("Canvas/" + level);
        if (engine.assets().exists(eng::Engine::sceneFile(level))) {
            EXPECT_EQ(engine.activeSceneName(), level);
            EXPECT_EQ(asked().back().substr(asked().back().size() - 5), " hide");
            startMenu();
        } else {
            // A level whose scene is not there yet: refused with a line, the menu and its banner stay.
            EXPECT_EQ(engine.activeSceneName(), "menu");
            EXPECT_TRUE(logged("scene: scenes/" + level + ".json: cannot read the file"));
            EXPECT_EQ(askedCount(" hide"), hides);
        }
    }
}

TEST_F(menuTest, AFirstRunAsksForTheLanguageAndTheChoiceIsKept) {
    EXPECT_TRUE(shown("Canvas/Panel"));
    EXPECT_EQ(picture("Canvas/Dil"), "sprites/menu/flag_tr.svg");
    frames(40); // long enough for the banner to load: the panel keeps it hidden
    EXPECT_FALSE(ads->bannerShown());
    EXPECT_FALSE(shown("Canvas/Panel/Turkce/Secili") || shown("Canvas/Panel/English/Secili")); // none yet
    // The panel covers the level buttons.
    tap("Canvas/9");
    EXPECT_EQ(engine.activeSceneName(), "menu");
    tap("Canvas/Panel/English");
    EXPECT_FALSE(shown("Canvas/Panel"));
    EXPECT_TRUE(ads->bannerShown()); // back when the panel closes
    EXPECT_EQ(picture("Canvas/Dil"), "sprites/menu/flag_en.svg");

    engine.prefs.open(home.file("prefs.json")); // the next run
    startMenu();
    frames(40);
    EXPECT_FALSE(shown("Canvas/Panel"));
    EXPECT_TRUE(ads->bannerShown());
    EXPECT_EQ(picture("Canvas/Dil"), "sprites/menu/flag_en.svg");
    tap("Canvas/Dil");
    EXPECT_TRUE(shown("Canvas/Panel"));
    EXPECT_FALSE(ads->bannerShown());
    EXPECT_TRUE(shown("Canvas/Panel/English/Secili")); // the choice so far is marked
    EXPECT_FALSE(shown("Canvas/Panel/Turkce/Secili"));
    tap("Canvas/Panel/Turkce");
    EXPECT_FALSE(shown("Canvas/Panel"));
    EXPECT_TRUE(ads->bannerShown());
    EXPECT_EQ(engine.prefs.getString("dil"), "tr");
    tap("Canvas/Dil");
    EXPECT_TRUE(shown("Canvas/Panel/Turkce/Secili"));
    EXPECT_FALSE(shown("Canvas/Panel/English/Secili"));
}

TEST_F(menuTest, TheThirdStartShowsAFullScreenAdOverTheMenuUntilClosed) {
    engine.prefs.setString("dil", "tr"); // no language panel in the way
    startMenu();
    frames(40);
    EXPECT_TRUE(ads->bannerShown());
    startMenu();
    EXPECT_EQ(engine.prefs.getInt("sayac"), 3);
    frames(40);
    ASSERT_TRUE(ads->coversGame());
    tapScreen(ads->closeButton()); // in the ad's first second: nothing
    EXPECT_TRUE(ads->coversGame());
    frames(60);
    tapScreen(ads->closeButton());
    EXPECT_FALSE(ads->coversGame());
    EXPECT_EQ(engine.activeSceneName(), "menu"); // the close button's tap reached nothing below it
}

TEST_F(menuTest, ATapOnAHouseAdOpensTheLevelItShows) {
    tap("Canvas/Panel/Turkce");
    frames(40);
    ASSERT_TRUE(ads->bannerShown());
    eng::Quad banner = ads->bannerBox();
    tapScreen(banner); // the first banner shows the balloons
    EXPECT_EQ(engine.activeSceneName(), "1");
    EXPECT_FALSE(ads->bannerShown());

    startMenu(); // the second start: its banner shows the numbered balls
    startMenu(); // the third: a full-screen ad, the first one, the balloons again
    frames(40);
    ASSERT_TRUE(ads->coversGame());
    // The tap the child meant for a tile, as the ad comes up: neither the ad nor the tile takes it.
    tap("Canvas/5");
    EXPECT_TRUE(ads->coversGame());
    EXPECT_EQ(engine.activeSceneName(), "menu");
    frames(60);
    tap("Canvas/5"); // under the ad, after its first second: the ad's picture takes it
    EXPECT_FALSE(ads->coversGame());
    EXPECT_EQ(engine.activeSceneName(), "1");
    EXPECT_EQ(ads->record()["opened"], nlohmann::json({"1", "1"}));
    EXPECT_FALSE(logged("(no house ads)")); // the shipped list reads whole
}

TEST_F(menuTest, ADoubleTapOnEveryLevelsBackArrowLeavesTheGameInTheMenu) {
    engine.prefs.setString("dil", "tr"); // no language panel over the menu
    ads->settings.failLoads = true;      // nor a full-screen ad
    for (const auto& [w, h] : {std::pair{1280, 720}, {1024, 768}})
        for (const fn::GameEntry* game : fn::games())
            for (const std::string& level : game->scenes) {
                SCOPED_TRACE(level + " at " + std::to_string(w) + "x" + std::to_string(h));
                engine.screen = {w, h, 1};
                ASSERT_TRUE(engine.loadSceneNow(level)) << engine.log.lines().back();
                frames(eng::Input::kNewSceneFrames + 1);
                eng::Quad back;
                ASSERT_TRUE(eng::uiQuad(engine, at("Canvas/Geri"), back));
                const eng::Vec2 arrow = (back.p[0] + back.p[2]) * 0.5f;
                // Two clicks 150 ms apart, as a child's double tap.
                testkit::tapAt(engine, arrow);
                frames(7);
                testkit::tapAt(engine, arrow);
                frames(60);
                EXPECT_EQ(engine.activeSceneName(), "menu");
                EXPECT_FALSE(engine.quitRequested());
                // A slower third tap lands on nothing of the menu.
                testkit::tapAt(engine, arrow);
                frames(1);
                EXPECT_EQ(engine.activeSceneName(), "menu");
                EXPECT_FALSE(engine.quitRequested());
            }
}

TEST_F(menuTest, QuitAsksForAnAdAndQuits) {
    tap("Canvas/Panel/Turkce");
    tap("Canvas/Cikis");
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(askedCount("interstitial 1 load"), 1);
}

TEST_F(menuTest, WhereTheHostCannotQuitTheQuitButtonIsHiddenOnEveryVisit) {
    eng::Quad where;
    ASSERT_TRUE(eng::uiQuad(engine, at("Canvas/Cikis"), where));
    engine.hostCanQuit = false;
    for (int visit = 0; visit < 2; ++visit) {
        startMenu();
        EXPECT_FALSE(shown("Canvas/Cikis"));
        EXPECT_TRUE(shown("Canvas/1"));
    }
    tapScreen(where);
    EXPECT_FALSE(engine.quitRequested());
}

// Runs the game headless from the command line with `prefs` as its preferences file; the dump of
// the run's end, parsed.
nlohmann::json runGame(const testkit::TempDir& dir, const std::string& prefs, const std::string& args) {
    dir.write("prefs.json", prefs);
    const std::string cmd = std::string(FN_BINARY) + " --headless --assets " + testkit::shippedAssets() +
                            " --prefs " + dir.file("prefs.json") + " --dump " + dir.file("d.json") + " " +
                            args + " 2>" + dir.file("err.txt");
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return nlohmann::json::parse(std::ifstream(dir.file("d.json")));
}

TEST(menuRunTest, AHeadlessFirstRunShowsTheLanguagePanelInTheDump) {
    testkit::TempDir dir;
    const auto dump = runGame(dir, "{}", "--scene menu --frames 60 --sound-log " + dir.file("s.txt"));
    EXPECT_EQ(dump["scene"], "menu");
    bool found = false;
    for (const auto& o : dump["objects"])
        if (o["path"] == "Canvas/Panel") {
            found = true;
            EXPECT_TRUE(o["shown"].get<bool>());
            EXPECT_TRUE(o["shownInScene"].get<bool>());
        }
    EXPECT_TRUE(found);
    EXPECT_FALSE(dump["ads"]["bannerShown"].get<bool>()); // nothing lies over the open panel
    EXPECT_EQ(dump["prefs"]["sayac"], 1);
}

TEST(menuRunTest, QuitEndsTheRunAtOnceAndNoRequestedAdIsShown) {
    testkit::TempDir dir;
    // The third start asks for an ad; the quit button, pressed before it has loaded, asks for
    // another one and ends the game in the frame of its release.
    dir.write("quit.jsonl", R"({"window":[1280,720],"scene":"menu","seed":1}
{"frame":10,"type":"down","x":1210,"y":650}
{"frame":11,"type":"up","x":1210,"y":650}
)");
    const auto dump =
        runGame(dir, R"({"dil": "tr", "sayac": 2})", "--frames 300 --replay " + dir.file("quit.jsonl"));
    EXPECT_EQ(dump["frame"], 11);
    const auto asked = dump["ads"]["asked"].dump();
    EXPECT_NE(asked.find("interstitial 1 load"), std::string::npos);
    EXPECT_NE(asked.find("interstitial 2 load"), std::string::npos);
    EXPECT_EQ(asked.find(" show"), std::string::npos);
    EXPECT_FALSE(dump["ads"]["fullScreenShown"].get<bool>());
}

TEST(menuRunTest, AReplayStartsFromItsRecordedValuesAndNeverWritesThePlayersFile) {
    struct Case {
        const char* header;
        const char* players; // the player's own file
        int sayac;           // the counter at the replay's end
    };
    const Case cases[] = {
        {R"({"window":[1280,720],"scene":"menu","seed":1,"prefs":{"dil":"en","sayac":2}})",
         R"({"sayac": 40})", 3},
        // Older recordings hold no values: the replay starts from a copy of the player's file.
        {R"({"window":[1280,720],"scene":"menu","seed":1})", R"({"dil": "tr", "sayac": 5})", 6},
        {R"({"window":[1280,720],"scene":"menu","seed":1})", "{broken", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header + std::string(" over ") + c.players);
        testkit::TempDir dir;
        dir.write("first-numbers/prefs.json", c.players);
        dir.write("run.jsonl", c.header + std::string("\n"));
        const std::string cmd = "XDG_CONFIG_HOME=" + dir.path().string() + " " + FN_BINARY +
                                " --headless --assets " + testkit::shippedAssets() + " --frames 5 --replay " +
                                dir.file("run.jsonl") + " --dump " + dir.file("d.json") + " 2>" +
                                dir.file("err.txt");
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        const auto dump = nlohmann::json::parse(std::ifstream(dir.file("d.json")));
        EXPECT_EQ(dump["prefs"]["sayac"], c.sayac);
        std::stringstream after;
        after << std::ifstream(dir.file("first-numbers/prefs.json")).rdbuf();
        EXPECT_EQ(after.str(), c.players);
        EXPECT_FALSE(std::filesystem::exists(dir.file("first-numbers/prefs.json.bad")));
    }
}

} // namespace

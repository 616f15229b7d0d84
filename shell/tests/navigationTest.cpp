// Navigation: the visit counter and ad pacing, the clock rate on every scene change, the banner on
// the way in and out of the levels, and quitting.
#include "platform/input/Input.h"
#include "platform/render/Layout.h"
#include "shell/VelmoScript.h"
#include "shell/bolumSec.h"
#include "shell/donAnamenu.h"
#include "shell/exitCode.h"
#include "shell/tests/ShellTestKit.h"

#include <filesystem>

namespace {

class navigationTest : public shelltest::ShellTest {
  protected:
    navigationTest() {
        // Scene files for the loads: a menu like the shipped one in what counts here, and a level.
        root.write("scenes/menu.json",
                   R"({"objects": [{"name": "AdManager", "components": [{"type": "VelmoScript"}]},
            {"name": "Menu", "components": [{"type": "bolumSec"}, {"type": "exitCode"}]}]})");
        root.write("scenes/7.json",
                   R"({"objects": [{"name": "Canvas", "components": [{"type": "donAnamenu"}]}]})");
        // The shipped pictures, and a house ad of that level.
        std::filesystem::create_symlink(std::filesystem::path(testkit::shippedAssets()) / "sprites",
                                        root.path() / "sprites");
        root.write("ads.json", R"({"close": "sprites/ads/ad_close.svg", "ads": [{"scene": "7",
            "banner": "sprites/ads/house_banner_1.svg", "fullScreen": "sprites/ads/house_interstitial_1.svg"}]})");
        engine.assets().setRoot(root.path().string());
        engine.prefs.open("");
    }
    // One start of the menu scene, run until its first frame is done.
    void startMenu() {
        ASSERT_TRUE(engine.loadSceneNow("menu"));
        frames(1);
    }
    template <class T> T& in(const std::string& object) { return *scene_()->find(object)->get<T>(); }
    eng::Scene* scene_() { return engine.scene(); }
    int fullScreenRequests() { return askedCount(" create " FN_AD_INTERSTITIAL_ID); }

    testkit::TempDir root;
};

TEST_F(navigationTest, EveryThirdStartAsksForAFullScreenAdAndTheCounterWrapsAfter1000) {
    struct Case {
        long long stored;       // -1: no key
        std::vector<bool> asks; // the following starts, in order
        std::vector<long long> counter;
    };
    // An ad is due when the new count is a multiple of three, except at the wrap: from 998 the
    // next start gives 999 and asks, then 1000 does not, and the 0 after it does not either.
    const Case cases[] = {
        {-1, {false, false, true, false}, {1, 2, 3, 4}},
        {999, {false, false, false, false, true}, {1000, 0, 1, 2, 3}},
        {998, {true, false}, {999, 1000}},
        {1000, {false, false}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine.prefs.open("");
        // With -1 the key stays unset, and the first start must count it as 1.
        if (c.stored >= 0) engine.prefs.setInt("sayac", c.stored);
        for (std::size_t i = 0; i < c.asks.size(); ++i) {
            SCOPED_TRACE(i);
            // Requests pile up in the record across starts and cases, so each start is judged by
            // the difference.
            const int before = fullScreenRequests();
            startMenu();
            EXPECT_EQ(fullScreenRequests() - before, c.asks[i] ? 1 : 0);
            EXPECT_EQ(engine.prefs.getInt("sayac", -99), c.counter[i]);
        }
    }
}

TEST_F(navigationTest, BadCounterValuesNeverCrash) {
    struct Case {
        const char* file;
        long long after;
    };
    // Text, fractions, lists and a broken file read as missing and count to 1. The largest 64-bit
    // value goes to 0 instead of overflowing, and -7 simply counts up to -6.
    const Case cases[] = {
        {R"({"sayac": "abc"})", 1}, {R"({"sayac": 2.5})", 1},    {R"({"sayac": 9223372036854775807})", 0},
        {R"({"sayac": -7})", -6},   {R"({"sayac": [1, 2]})", 1}, {"not json", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        root.write("prefs.json", c.file);
        engine.prefs.open(root.file("prefs.json"));
        startMenu();
        EXPECT_EQ(engine.prefs.getInt("sayac", -99), c.after);
    }
}

TEST_F(navigationTest, WithoutAnAdManagerTheCounterCountsButNoAdIsAsked) {
    root.write("scenes/plain.json",
               R"({"objects": [{"name": "Menu", "components": [{"type": "bolumSec"}]}]})");
    // Makes the next start the third, the one that would ask for an ad if there were a manager.
    engine.prefs.setInt("sayac", 2);
    ASSERT_TRUE(engine.loadSceneNow("plain"));
    frames(1);
    EXPECT_EQ(engine.prefs.getInt("sayac"), 3);
    in<fn::bolumSec>("Menu").yukle7();
    frames(1);
    EXPECT_EQ(engine.activeSceneName(), "7");
    EXPECT_EQ(fullScreenRequests(), 0);
    EXPECT_EQ(askedCount(" hide"), 0);
}

TEST_F(navigationTest, EverySceneChangeRunsTheClockAgain) {
    startMenu();
    // Rate 0 stands for a paused game; it is set again before each way out, so every one of them
    // has to restore it by itself.
    engine.clock.rate = 0;
    in<fn::bolumSec>("Menu").yukle7();
    frames(1);
    EXPECT_EQ(engine.activeSceneName(), "7");
    EXPECT_EQ(engine.clock.rate, 1);

    engine.clock.rate = 0;
    in<fn::donAnamenu>("Canvas").donMenu();
    frames(1);
    EXPECT_EQ(engine.activeSceneName(), "menu");
    EXPECT_EQ(engine.clock.rate, 1);

    engine.clock.rate = 0;
    in<fn::bolumSec>("Menu").anamenu();
    frames(1);
    EXPECT_EQ(engine.clock.rate, 1);

    // A level that is not built yet: the load is refused, the menu stays, the clock runs.
    engine.clock.rate = 0;
    in<fn::bolumSec>("Menu").yukle12();
    frames(1);
    EXPECT_EQ(engine.activeSceneName(), "menu");
    EXPECT_EQ(engine.clock.rate, 1);
    EXPECT_TRUE(logged("scene: "));
}

TEST_F(navigationTest, TheBannerHidesInTheLevelsAndOnlyAnamenuShowsItAgain) {
    startMenu();
    // The service needs half a second to load, 30 frames at 60 a second, so 40 leave some margin.
    frames(40); // loaded
    EXPECT_TRUE(ads->bannerShown());
    // A level that cannot load leaves the menu with its banner as it was.
    in<fn::bolumSec>("Menu").yukle12();
    frames(1);
    ASSERT_EQ(engine.activeSceneName(), "menu");
    EXPECT_TRUE(ads->bannerShown());
    // A hide followed by a show would also leave the banner visible; the empty count proves it was
    // not touched at all.
    EXPECT_EQ(askedCount(" hide"), 0);
    in<fn::bolumSec>("Menu").yukle7();
    frames(1);
    EXPECT_FALSE(ads->bannerShown());
    EXPECT_EQ(asked().back(), "banner 1 hide");

    // donMenu touches no banner; the menu's own ad component puts up a new one.
    in<fn::donAnamenu>("Canvas").donMenu();
    frames(2);
    EXPECT_EQ(askedCount(" show"), 0);
    EXPECT_EQ(askedCount("banner 1 "), 3); // create, load, hide
    EXPECT_EQ(askedCount("banner 2 create " FN_AD_BANNER_ID " 320x50 top"), 1);
    frames(40);
    EXPECT_TRUE(ads->bannerShown());

    // anamenu shows the current scene's banner before the menu loads.
    in<fn::VelmoScript>("AdManager").bannerView->hide();
    in<fn::bolumSec>("Menu").anamenu();
    // Checked before another frame runs, so the show belongs to the scene being left and not to
    // the menu about to load.
    EXPECT_EQ(asked().back(), "banner 2 show");
    frames(2);
    EXPECT_EQ(askedCount("banner 3 create"), 1);
}

TEST_F(navigationTest, TwoRequestsInQuickSuccessionShowOnlyTheLaterOne) {
    startMenu();
    auto& velmo = in<fn::VelmoScript>("AdManager");
    velmo.RequestInterstitial();
    frames(6);
    velmo.RequestInterstitial();
    frames(27); // the first has loaded, the second not yet
    EXPECT_EQ(askedCount(" show"), 0);
    EXPECT_FALSE(ads->coversGame());
    frames(6);
    EXPECT_TRUE(ads->coversGame());
    EXPECT_EQ(askedCount("interstitial 2 show"), 1);
    EXPECT_EQ(askedCount("interstitial 1 show"), 0);

    frames(60); // past the ad's first second, in which it takes no tap
    tapAt(ads->closeButton());
    EXPECT_FALSE(ads->coversGame());

    // Both in the same frame: still one ad.
    startMenu();
    auto& again = in<fn::VelmoScript>("AdManager");
    again.RequestInterstitial();
    again.RequestInterstitial();
    frames(60);
    EXPECT_EQ(askedCount("interstitial 4 show"), 1);
    EXPECT_EQ(askedCount("interstitial 3 show"), 0);
}

TEST_F(navigationTest, AnAdThatLoadsAfterTheChildMovedOnIsStillShown) {
    startMenu();
    // The request comes from the menu's component, which is gone with its scene by the time the ad
    // has loaded.
    in<fn::VelmoScript>("AdManager").RequestInterstitial();
    in<fn::bolumSec>("Menu").yukle7();
    frames(1);
    ASSERT_EQ(engine.activeSceneName(), "7");
    frames(40);
    EXPECT_TRUE(ads->coversGame());
    // Frames go on running below, so an unchanged time shows that the clock is held and not that
    // nothing ran.
    const double time = engine.clock.time;
    frames(30);
    EXPECT_EQ(engine.clock.time, time); // the game stands still under the ad
}

TEST_F(navigationTest, QuittingRightAfterARequestShowsNoAd) {
    ads->settings.loadSeconds = 0; // even an ad that would load in the next frame
    startMenu();
    in<fn::exitCode>("Menu").cik();
    EXPECT_TRUE(engine.quitRequested());
    // The first start asks for no ad, so the single request is the one made by cik.
    EXPECT_EQ(fullScreenRequests(), 1);
    EXPECT_EQ(askedCount(" show"), 0);
    EXPECT_FALSE(ads->coversGame());
}

TEST_F(navigationTest, QuittingWithoutAnAdManagerStillQuits) {
    newScene("bare");
    attach<fn::exitCode>(add("Quit")).cik();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_TRUE(logged("scene: Quit (exitCode): no shown object \"AdManager\""));
}

TEST_F(navigationTest, OnlyTheBuildsOwnIdentifiersReachTheService) {
    // The third start makes the menu ask for a full-screen ad by itself, and cik adds a request,
    // so the identifiers of both paths end up in the record.
    for (int i = 0; i < 3; ++i)
        startMenu();
    in<fn::exitCode>("Menu").cik();
    frames(60);
    const std::string all = ads->record().dump();
    EXPECT_NE(all.find("initialize " FN_AD_APP_ID), std::string::npos);
    EXPECT_NE(all.find(FN_AD_BANNER_ID), std::string::npos);
    EXPECT_NE(all.find(FN_AD_INTERSTITIAL_ID), std::string::npos);
    EXPECT_EQ(all.find(FN_AD_TEST_BANNER_ID), std::string::npos);
    EXPECT_EQ(all.find(FN_AD_TEST_INTERSTITIAL_ID), std::string::npos);
}

} // namespace

namespace {

// Adds only a suite name; the temporary menu scene its button leads to is inherited.
class endPanelTest : public navigationTest {};

TEST_F(endPanelTest, ItsButtonsGoHomeOrPlayAgainWhereverThePanelIsPlacedAndCountNoVisit) {
    root.write("scenes/5.json", R"({"objects": [
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
         "children": [{"name": "Oyun", "rect": {}, "children": [{"name": "Bitti", "template": "endPanel"}]}]}]})");
    std::filesystem::create_directories(root.path() / "templates");
    std::filesystem::copy_file(std::filesystem::path(testkit::shippedAssets()) / "templates/endPanel.json",
                               root.path() / "templates/endPanel.json");
    struct Case {
        const char* button;
        const char* opens;
        long long sayac; // after the scene opened has started
    };
    // Only a start of the menu is a visit: the third asks for an ad, playing again asks nothing.
    for (const Case& c : {Case{"Tekrar", "5", 2}, Case{"Menu", "menu", 3}}) {
        SCOPED_TRACE(c.button);
        engine.prefs.setInt("sayac", 2);
        ASSERT_TRUE(engine.loadSceneNow("5")) << engine.log.lines().back();
        frames(eng::Input::kNewSceneFrames); // past the frames in which a new scene takes no press
        eng::SceneObject* panel = engine.scene()->byPath("Canvas/Oyun/Bitti");
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->shownSelf());
        panel->setShown(true);
        engine.clock.rate = 0; // levels pause under their end panel
        const int adsBefore = fullScreenRequests();
        eng::Quad quad;
        ASSERT_TRUE(eng::uiQuad(engine, *panel->child(c.button), quad));
        testkit::tapAt(engine, (quad.p[0] + quad.p[2]) * 0.5f);
        frames(1);
        EXPECT_EQ(engine.activeSceneName(), c.opens);
        EXPECT_EQ(engine.clock.rate, 1);
        EXPECT_EQ(engine.prefs.getInt("sayac"), c.sayac);
        EXPECT_EQ(fullScreenRequests() - adsBefore, c.sayac == 3 ? 1 : 0);
        if (eng::SceneObject* again = engine.scene()->byPath("Canvas/Oyun/Bitti")) {
            EXPECT_FALSE(again->shownSelf()); // the level starts afresh
        }
    }
}

// Goes through two states in turn, a service that offers nothing and then no service at all, and
// navigation and quitting must work in both.
TEST_F(navigationTest, AMissingOrEmptyAdServiceIsASceneFaultNotACrash) {
    // A service that offers no ads at all.
    struct NoAds : eng::AdService {
        void update(float) override {}
        bool coversGame() const override { return false; }
        void pointer(const eng::PointerInput&) override {}
        void draw(eng::DrawList&) override {}
        nlohmann::json record() const override { return nlohmann::json::object(); }
    };
    // The engine owns its service, so this ends the one `ads` points to; neither `ads` nor the
    // helpers that read its record may be used from here on.
    engine.setAds(std::make_unique<NoAds>());
    startMenu();
    in<fn::VelmoScript>("AdManager").RequestInterstitial();
    in<fn::bolumSec>("Menu").yukle7();
    frames(1);
    // Taken away while level 7 is active, so the menu loaded next has to start its ad component
    // with no service present.
    engine.setAds(nullptr);
    in<fn::donAnamenu>("Canvas").donMenu();
    frames(2);
    in<fn::exitCode>("Menu").cik();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_TRUE(logged("the engine has no ad service"));
}

} // namespace

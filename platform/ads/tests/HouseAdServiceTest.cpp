// The built-in ad service: its list file, loads on a set time, events on the game's loop, one banner
// slot at the top, a full-screen ad that holds the game until it is closed and takes no tap in its
// first second, and taps on either that open the level the ad shows.
#include "platform/ads/HouseAdService.h"
#include "platform/core/AssetStore.h"
#include "platform/input/Input.h"
#include "tests/EngineTestKit.h"

#include <algorithm>
#include <filesystem>
#include <variant>

namespace {

// A list of two of the game's levels as house ads: "a", and "broken", whose scene cannot load.
const char* const kTwoAds = R"({"close": "close.svg", "ads": [
    {"scene": "a", "banner": "banner_a.svg", "fullScreen": "full_a.svg"},
    {"scene": "broken", "banner": "banner_b.svg", "fullScreen": "full_b.svg"}]})";

class HouseAdServiceTest : public testkit::EngineTest {
  protected:
    HouseAdServiceTest() {
        root.write("scenes/a.json", R"({"objects": [{"name": "in a"}]})");
        root.write("scenes/broken.json",
                   R"({"objects": [{"name": "in b", "components": [{"type": "nope"}]}]})");
        for (const char* picture : {"close.svg", "banner_a.svg", "full_a.svg", "banner_b.svg", "full_b.svg"})
            root.write(
                picture,
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8"></svg>)");
        root.write("ads.json", kTwoAds);
        engine.assets().setRoot(root.path().string());
        auto s = std::make_unique<eng::HouseAdService>(engine, eng::HouseAdService::Settings{0.5f});
        ads = s.get();
        engine.setAds(std::move(s));
    }
    std::shared_ptr<eng::InterstitialAd> watched() {
        auto ad = ads->createInterstitial("unit");
        const char* names[] = {"loaded", "failed", "opened", "closed", "left"};
        eng::InterstitialAd::Handler eng::InterstitialAd::*handlers[] = {
            &eng::InterstitialAd::onAdLoaded, &eng::InterstitialAd::onAdFailedToLoad,
            &eng::InterstitialAd::onAdOpening, &eng::InterstitialAd::onAdClosed,
            &eng::InterstitialAd::onAdLeavingApplication};
        for (int i = 0; i < 5; ++i)
            (*ad).*handlers[i] = [this, name = std::string(names[i])](eng::InterstitialAd&,
                                                                      const eng::AdEventArgs& a) {
                heard.push_back(name + (a.message.empty() ? "" : ": " + a.message));
            };
        return ad;
    }
    void press(const eng::Quad& q, eng::PointerType type) {
        const eng::Vec2 c = (q.p[0] + q.p[2]) * 0.5f;
        ads->pointer({type, c.x, c.y});
    }
    void tap(const eng::Quad& q) {
        press(q, eng::PointerType::Down);
        press(q, eng::PointerType::Up);
        frames(1);
    }
    // A full-screen ad on the screen, past its first second, in which it takes no tap.
    std::shared_ptr<eng::InterstitialAd> shownAd() {
        auto ad = watched();
        ad->load({});
        frames(31);
        ad->show();
        frames(61);
        return ad;
    }
    testkit::TempDir root;
    eng::HouseAdService* ads = nullptr;
    std::vector<std::string> heard;
};

TEST_F(HouseAdServiceTest, LoadsTakeTheSetTimeAndReportOnTheLoop) {
    auto ad = watched();
    ad->load({});
    frames(29);
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(heard.empty());
    frames(2);
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
    ad->show();
    EXPECT_EQ(heard.size(), 1u); // opening comes with the next frame, not inside the call
    frames(1);
    EXPECT_EQ(heard.back(), "opened");
    EXPECT_TRUE(ads->coversGame());
    EXPECT_FALSE(ad->isLoaded()); // shown once
}

TEST_F(HouseAdServiceTest, TheFullScreenAdHoldsTheGameUntilItsCloseButton) {
    auto ad = shownAd();
    const double time = engine.clock.time;
    const auto frame = engine.clock.frame;
    frames(60);
    EXPECT_EQ(engine.clock.time, time);
    EXPECT_GT(engine.clock.frame, frame);
    EXPECT_TRUE(ads->coversGame());
    tap(ads->closeButton());
    EXPECT_FALSE(ads->coversGame());
    frames(1);
    EXPECT_EQ(heard.back(), "closed");
    EXPECT_GT(engine.clock.time, time);
    ad->show(); // already shown: nothing
    frames(1);
    EXPECT_FALSE(ads->coversGame());
}

TEST_F(HouseAdServiceTest, ACancelledPressOnTheOverlayDoesNothing) {
    shownAd();
    for (const eng::Quad& q : {ads->closeButton(), ads->adPicture()}) {
        press(q, eng::PointerType::Down);
        press(q, eng::PointerType::Cancel);
        frames(1);
        EXPECT_TRUE(ads->coversGame());
    }
    press(ads->adPicture(), eng::PointerType::Up); // a release without its press
    frames(1);
    EXPECT_TRUE(ads->coversGame());
    EXPECT_EQ(ads->record()["opened"], nlohmann::json::array());
}

// Taps through the game's input, with a banner up.
class HouseAdTapTest : public HouseAdServiceTest {
  protected:
    HouseAdTapTest() {
        banner = ads->createBanner("b", {}, eng::AdPosition::Top);
        banner->load({});
        frames(31);
    }
    // A tap through the game's input, as a finger gives it.
    void tapWindow(eng::Vec2 at) { testkit::tapAt(engine, at); }
    static eng::Vec2 middle(const eng::Quad& q) { return (q.p[0] + q.p[2]) * 0.5f; }
    nlohmann::json opened() const { return ads->record()["opened"]; }

    std::shared_ptr<eng::BannerAd> banner;
};

TEST_F(HouseAdTapTest, ATapOnTheFullScreenAdOpensItsLevelWithTheClockRunning) {
    ASSERT_TRUE(ads->bannerShown());
    shownAd(); // the first full-screen ad shows level "a"
    engine.clock.rate = 0;
    tapWindow(middle(ads->adPicture()));
    EXPECT_FALSE(ads->coversGame());
    EXPECT_EQ(engine.activeSceneName(), "a");
    EXPECT_EQ(engine.clock.rate, 1.0f);
    EXPECT_FALSE(ads->bannerShown()); // as in every level
    EXPECT_EQ(opened(), nlohmann::json({"a"}));
    frames(1);
    // The ad closed; the game was never left.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opened", "closed"}));
}

TEST_F(HouseAdTapTest, TheFullScreenAdTakesNoTapInItsFirstSecondThenItsPictureOpensTheLevel) {
    auto ad = watched();
    ad->load({});
    frames(31);
    ad->show();
    frames(1); // on the screen from this frame on
    // The taps the child meant for the game below.
    tapWindow(middle(ads->adPicture()));
    tapWindow(middle(ads->closeButton()));
    EXPECT_TRUE(ads->coversGame());
    // A press that lands in the second's last frame lifts after it: still nothing. One that lands
    // as the second ends is the ad's.
    frames(53);
    const eng::Vec2 at = middle(ads->adPicture());
    engine.input().queue({eng::PointerType::Down, at.x, at.y});
    frames(1);
    engine.input().queue({eng::PointerType::Up, at.x, at.y});
    engine.input().queue({eng::PointerType::Down, at.x, at.y});
    frames(1);
    EXPECT_TRUE(ads->coversGame());
    EXPECT_EQ(opened(), nlohmann::json::array());
    engine.input().queue({eng::PointerType::Up, at.x, at.y});
    frames(1);
    EXPECT_EQ(engine.activeSceneName(), "a");
    EXPECT_EQ(opened(), nlohmann::json({"a"}));
}

TEST_F(HouseAdServiceTest, TheCloseButtonIsAChildsFingerWideInTheTopRightCorner) {
    for (const auto& [w, h] : {std::pair{1280, 720}, {1024, 768}, {720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine.screen = {w, h, 1};
        const eng::Quad x = ads->closeButton();
        EXPECT_GE(x.p[1].x - x.p[0].x, 96.0f);
        EXPECT_GE(x.p[0].y - x.p[3].y, 96.0f);
        EXPECT_LE(x.p[1].x, float(w));
        EXPECT_GT(x.p[0].x, float(w) * 0.75f); // clear of the middle, where a menu's tiles are
        EXPECT_GE(x.p[3].y, 0.0f);
        EXPECT_LT(x.p[0].y, float(h) * 0.25f);
    }
}

TEST_F(HouseAdTapTest, ALevelThatCannotLoadLeavesTheGameAndTheBannerAsTheyWere) {
    shownAd();
    tapWindow(middle(ads->closeButton()));
    shownAd(); // the second shows the level whose scene cannot load
    tapWindow(middle(ads->adPicture()));
    EXPECT_FALSE(ads->coversGame());
    EXPECT_EQ(engine.activeSceneName(), "test");
    EXPECT_TRUE(ads->bannerShown());
    EXPECT_TRUE(engine.log.contains("scene: "));
}

TEST_F(HouseAdTapTest, ATapOnTheBannerOpensItsLevelAndTheGameBelowHearsNothing) {
    const eng::Vec2 at = middle(ads->bannerBox());
    // A press that slides off the banner and lifts elsewhere opens nothing, and is the banner's.
    engine.input().queue({eng::PointerType::Down, at.x, at.y});
    frames(1);
    EXPECT_FALSE(engine.input().pointer().held);
    engine.input().queue({eng::PointerType::Move, at.x, 400});
    engine.input().queue({eng::PointerType::Up, at.x, 400});
    frames(1);
    EXPECT_EQ(opened(), nlohmann::json::array());
    EXPECT_FALSE(engine.input().pointer().released);

    tapWindow(at);
    EXPECT_EQ(engine.activeSceneName(), "a");
    EXPECT_FALSE(ads->bannerShown());
    EXPECT_EQ(opened(), nlohmann::json({"a"}));
}

TEST_F(HouseAdTapTest, AHiddenBannerTakesNoTap) {
    banner->hide();
    const eng::Vec2 at = middle(ads->bannerBox());
    engine.input().queue({eng::PointerType::Down, at.x, at.y});
    frames(1);
    EXPECT_TRUE(engine.input().pointer().held); // the game's press
    engine.input().queue({eng::PointerType::Up, at.x, at.y});
    frames(1);
    EXPECT_EQ(engine.activeSceneName(), "test");
    EXPECT_EQ(opened(), nlohmann::json::array());
}

TEST_F(HouseAdServiceTest, FailingLoadsReportWhyAndShowNothing) {
    ads->settings.failLoads = true;
    auto ad = watched();
    ad->load({});
    auto banner = ads->createBanner("b", {}, eng::AdPosition::Top);
    banner->load({});
    frames(40);
    ad->show();
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"failed: house ads are set to fail"});
    EXPECT_FALSE(ads->coversGame());
    EXPECT_FALSE(ads->bannerShown());
}

TEST_F(HouseAdServiceTest, TheBannerShowsOnceLoadedUnlessHiddenAndANewOneReleasesTheOld) {
    auto first = ads->createBanner("b", {}, eng::AdPosition::Top);
    first->hide();
    first->load({});
    frames(40);
    EXPECT_FALSE(ads->bannerShown());
    first->show();
    EXPECT_TRUE(ads->bannerShown());
    auto second = ads->createBanner("b", {}, eng::AdPosition::Top);
    EXPECT_FALSE(ads->bannerShown()); // the old one is gone, the new one still loading
    first->show();
    second->load({});
    frames(40);
    EXPECT_TRUE(ads->bannerShown());
    first->hide(); // the released banner decides nothing any more
    EXPECT_TRUE(ads->bannerShown());
    EXPECT_EQ(ads->record()["asked"].front(), "banner 1 create b 320x50 top");
}

TEST_F(HouseAdServiceTest, TheBannerIs320By50PointsAtTheTopCentre) {
    engine.screen = {1600, 1000, 2};
    auto banner = ads->createBanner("b", {}, eng::AdPosition::Top);
    banner->load({});
    frames(40);
    eng::DrawList list{1600, 1000};
    ads->draw(list);
    ASSERT_EQ(list.items.size(), 1u);
    const auto& image = std::get<eng::DrawImage>(list.items[0]);
    EXPECT_EQ(image.texture, "banner_a.svg");
    EXPECT_FLOAT_EQ(image.quad.p[3].x, 480); // top left
    EXPECT_FLOAT_EQ(image.quad.p[3].y, 0);
    EXPECT_FLOAT_EQ(image.quad.p[1].x, 1120); // bottom right
    EXPECT_FLOAT_EQ(image.quad.p[1].y, 100);

    shownAd();
    list.items.clear();
    ads->draw(list);
    EXPECT_GE(list.items.size(), 3u); // banner, then the overlay above it
    EXPECT_TRUE(std::holds_alternative<eng::DrawFill>(list.items[1]));
}

TEST_F(HouseAdServiceTest, ABrokenListIsRefusedNamingTheFileAndThePlaceAndNoAdLoads) {
    root.write("half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8")");
    const std::string ad = R"("banner": "banner_a.svg", "fullScreen": "full_a.svg")";
    struct Case {
        std::string file; // empty: no file
        std::string said;
    };
    const Case cases[] = {
        {"", "ads: ads.json: cannot read the file"},
        {"{\"close\":", "ads: ads.json: line 1, column 10: not valid JSON"},
        {"[]", "ads: ads.json: /: expected {\"close\", \"ads\"}"},
        {R"({"close": "close.svg"})", "ads: ads.json: /: missing \"ads\""},
        {R"({"close": "close.svg", "ads": [], "more": 1})", "ads: ads.json: /more: unknown key \"more\""},
        {R"({"close": 7, "ads": []})", "ads: ads.json: /close: expected a sprite path"},
        {R"({"close": "/etc/passwd", "ads": []})",
         "/close: \"/etc/passwd\" is not a path inside the assets folder"},
        {R"({"close": "close.svg", "ads": {}})", "ads: ads.json: /ads: expected a list of house ads"},
        {R"({"close": "close.svg", "ads": [7]})", "ads: ads.json: /ads/0: expected a house ad"},
        {R"({"close": "close.svg", "ads": [{"scene": "a", "banner": "banner_a.svg"}]})",
         "ads: ads.json: /ads/0: missing \"fullScreen\""},
        {R"({"close": "close.svg", "ads": [{"scene": 3, )" + ad + "}]}", "/ads/0/scene: expected a text"},
        {R"({"close": "close.svg", "ads": [{"scene": "../a", )" + ad + "}]}",
         "/ads/0/scene: \"../a\" is not a plain scene name"},
        {R"({"close": "close.svg", "ads": [{"scene": "a", )" + ad + R"(}, {"scene": "zz", )" + ad + "}]}",
         "/ads/1/scene: no scene \"zz\""},
        {R"({"close": "close.svg", "ads": [{"scene": "a", "banner": "gone.svg", "fullScreen": "full_a.svg"}]})",
         "/ads/0/banner: missing asset \"gone.svg\""},
        {R"({"close": "close.svg", "ads": [{"scene": "a", "banner": "banner_a.svg", "fullScreen": "half.svg"}]})",
         "/ads/0/fullScreen: \"half.svg\": "},
        // A list may be empty: no refusal, and nothing to show.
        {R"({"close": "close.svg", "ads": []})", "ads: banner 1 failed to load: no house ads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::size_t from = engine.log.lines().size();
        const auto said = [&](const std::string& part) {
            const auto& lines = engine.log.lines();
            return std::any_of(lines.begin() + long(from), lines.end(),
                               [&](const std::string& l) { return l.find(part) != std::string::npos; });
        };
        std::filesystem::remove(root.file("ads.json"));
        if (!c.file.empty()) root.write("ads.json", c.file);
        auto fresh = std::make_unique<eng::HouseAdService>(engine, eng::HouseAdService::Settings{0.5f});
        ads = fresh.get();
        engine.setAds(std::move(fresh));
        ads->initialize("app");
        auto banner = ads->createBanner("b", {}, eng::AdPosition::Top);
        banner->load({});
        auto full = ads->createInterstitial("unit");
        full->load({});
        frames(31);
        EXPECT_FALSE(ads->bannerShown());
        EXPECT_FALSE(full->isLoaded());
        EXPECT_TRUE(said(c.said)) << engine.log.lines().back();
        EXPECT_TRUE(said("ads: interstitial 1 failed to load: no house ads"));
    }
}

TEST_F(HouseAdServiceTest, AdsOutlivingTheirServiceDoNothing) {
    auto ad = watched();
    auto banner = ads->createBanner("b", {}, eng::AdPosition::Top);
    engine.setAds(nullptr);
    ad->load({});
    ad->show();
    banner->load({});
    banner->hide();
    EXPECT_FALSE(ad->isLoaded());
}

} // namespace

// The built-in ad service: loads on a set time, events on the game's loop, one banner slot at the
// top, a full-screen ad that holds the game until it is closed, and taps on either that open the
// level the ad shows.
#include "platform/ads/HouseAdService.h"
#include "platform/core/AssetStore.h"
#include "platform/input/Input.h"
#include "tests/EngineTestKit.h"

#include <variant>

namespace {

class HouseAdServiceTest : public testkit::EngineTest {
  protected:
    HouseAdServiceTest() {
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
    std::shared_ptr<eng::InterstitialAd> shownAd() {
        auto ad = watched();
        ad->load({});
        frames(31);
        ad->show();
        frames(1);
        return ad;
    }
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
    // A child's finger fits the close button.
    const eng::Quad x = ads->closeButton();
    EXPECT_GE(x.p[1].x - x.p[0].x, 64.0f);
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

// Two of the game's levels as house ads, over scene files of their own.
class HouseAdTapTest : public HouseAdServiceTest {
  protected:
    HouseAdTapTest() {
        root.write("scenes/a.json", R"({"objects": [{"name": "in a"}]})");
        engine.assets().setRoot(root.path().string());
        ads->settings.ads = {{"a", "banner_a.svg", "full_a.svg"}, {"missing", "banner_m.svg", "full_m.svg"}};
        banner = ads->createBanner("b", {}, eng::AdPosition::Top);
        banner->load({});
        frames(31);
    }
    // A tap through the game's input, as a finger gives it.
    void tapWindow(eng::Vec2 at) { testkit::tapAt(engine, at); }
    static eng::Vec2 middle(const eng::Quad& q) { return (q.p[0] + q.p[2]) * 0.5f; }
    nlohmann::json opened() const { return ads->record()["opened"]; }

    testkit::TempDir root;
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

TEST_F(HouseAdTapTest, ALevelThatCannotLoadLeavesTheGameAndTheBannerAsTheyWere) {
    shownAd();
    tapWindow(middle(ads->closeButton()));
    shownAd(); // the second shows the level that is not there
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
    EXPECT_EQ(image.texture.rfind("sprites/ads/house_banner_", 0), 0u);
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

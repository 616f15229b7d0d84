// The built-in ad service: loads on a set time, events on the game's loop, one banner slot at the
// top, and a full-screen ad that holds the game until it is closed, with a grown-up gate.
#include "platform/ads/HouseAdService.h"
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
    tap(ads->padlock()); // the middle of the ad: the gate, not the game
    frames(60);
    EXPECT_EQ(engine.clock.time, time);
    EXPECT_GT(engine.clock.frame, frame);
    EXPECT_TRUE(ads->gateOpen());
    tap(ads->closeButton()); // back from the gate to the ad
    EXPECT_FALSE(ads->gateOpen());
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

TEST_F(HouseAdServiceTest, OnlyAHeldPadlockLeavesTheGame) {
    shownAd();
    tap(ads->adPicture());
    ASSERT_TRUE(ads->gateOpen());
    // A child's short press does nothing.
    press(ads->padlock(), eng::PointerType::Down);
    frames(60);
    press(ads->padlock(), eng::PointerType::Up);
    frames(1);
    EXPECT_TRUE(ads->coversGame());
    // Sliding off the padlock lets go.
    press(ads->padlock(), eng::PointerType::Down);
    ads->pointer({eng::PointerType::Move, 1, 1});
    frames(180);
    EXPECT_TRUE(ads->coversGame());
    press(ads->padlock(), eng::PointerType::Up);
    // A grown-up holds it.
    press(ads->padlock(), eng::PointerType::Down);
    frames(125);
    EXPECT_FALSE(ads->coversGame());
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opened", "left", "closed"}));
}

TEST_F(HouseAdServiceTest, ACancelledPressOnTheOverlayDoesNothing) {
    shownAd();
    press(ads->closeButton(), eng::PointerType::Down);
    press(ads->closeButton(), eng::PointerType::Cancel);
    frames(1);
    EXPECT_TRUE(ads->coversGame());
    press(ads->adPicture(), eng::PointerType::Down);
    press(ads->adPicture(), eng::PointerType::Cancel);
    frames(1);
    EXPECT_FALSE(ads->gateOpen());
    tap(ads->adPicture());
    press(ads->padlock(), eng::PointerType::Down);
    frames(60);
    press(ads->padlock(), eng::PointerType::Cancel); // the hold stops with it
    frames(125);
    EXPECT_TRUE(ads->coversGame());
    EXPECT_TRUE(ads->gateOpen());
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

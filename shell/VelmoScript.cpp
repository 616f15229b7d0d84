/*
 * Handles two kinds of ad along separate paths. The banner is created and loaded at start and
 * stays in `bannerView`, where menu code hides and shows it. A full-screen ad is created anew for
 * each request and is shown from its own loaded handler, through a small record that can outlive
 * the component.
 */
#include "shell/VelmoScript.h"

#include "platform/Engine.h"

namespace fn {

VelmoScript::VelmoScript()
    : App_ID(FN_AD_APP_ID), Banner_AD_ID(FN_AD_BANNER_ID), Interstitial_AD_ID(FN_AD_INTERSTITIAL_ID),
      testbanner(FN_AD_TEST_BANNER_ID), testinter(FN_AD_TEST_INTERSTITIAL_ID) {}

eng::AdService* VelmoScript::service() {
    eng::AdService* s = engine().ads();
    if (!s) fault("the engine has no ad service");
    return s;
}

void VelmoScript::start() {
    eng::AdService* s = service();
    if (!s) return;
    s->initialize(App_ID);
    RequestBanner();
    showBannerAD();
}

void VelmoScript::RequestBanner() {
    if (eng::AdService* s = service())
        bannerView = s->createBanner(Banner_AD_ID, eng::AdSize{320, 50}, eng::AdPosition::Top);
}

void VelmoScript::showBannerAD() {
    if (bannerView) bannerView->load(eng::AdRequest{});
}

void VelmoScript::RequestInterstitial() {
    eng::AdService* s = service();
    if (!s) return;
    interstitial = s->createInterstitial(Interstitial_AD_ID);
    // The handler looks for the ad in this record, so it is filled before loading begins.
    latest_->ad = interstitial;
    if (!interstitial) return;
    // Failing to load, opening, closing and leaving the game need nothing of the game.
    interstitial->onAdLoaded = [latest = latest_](eng::InterstitialAd&, const eng::AdEventArgs&) {
        latest->showIfLoaded();
    };
    // Loading comes after the handler is attached, so even an immediate finish is noticed.
    interstitial->load(eng::AdRequest{});
}

void VelmoScript::showInterstitial() { latest_->showIfLoaded(); }

void VelmoScript::Latest::showIfLoaded() const {
    // The record does not own the ad: once its owners let go, lock() gives null and nothing is
    // shown.
    if (auto last = ad.lock(); last && last->isLoaded()) last->show();
}

} // namespace fn

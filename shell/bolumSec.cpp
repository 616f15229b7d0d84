/*
 * Ties moving between scenes to the ads. At start the ad object is found first, because counting
 * the visit may request an ad through it. Both ways out set the clock running before they load,
 * since an ended level may have left it at 0.
 */
#include "shell/bolumSec.h"

#include "platform/Engine.h"
#include "shell/VelmoScript.h"

#include <climits>

namespace fn {

namespace {
const char* const kCounter = "sayac";
} // namespace

void bolumSec::start() {
    reklam = eng::ObjectRef(object().scene()->find("AdManager"));
    reklamsayac();
}

VelmoScript* bolumSec::ads() {
    // A scene without the ad object is accepted quietly; only an object lacking the component is a
    // fault.
    if (!reklam) return nullptr;
    auto* v = reklam->get<VelmoScript>();
    if (!v) fault("\"AdManager\" carries no VelmoScript");
    return v;
}

void bolumSec::reklamsayac() {
    VelmoScript* v = ads();
    eng::Prefs& prefs = engine().prefs;
    const long long seen = prefs.getInt(kCounter);
    // The count stops at LLONG_MAX, where adding one would overflow.
    prefs.setInt(kCounter, seen < LLONG_MAX ? seen + 1 : seen);
    if (prefs.getInt(kCounter) % 3 == 0 && v) v->RequestInterstitial();
    // A count of 1001 is stored back as 0, so the third start after it asks for an ad again.
    if (prefs.getInt(kCounter) > 1000) prefs.setInt(kCounter, 0);
}

void bolumSec::openLevel(eng::Engine& engine, const std::string& scene, VelmoScript* ads) {
    engine.clock.rate = 1;
    // The banner outlives this scene, so the hide holds the banner, not the component.
    std::function<void()> hideBanner;
    if (ads && ads->bannerView) hideBanner = [banner = ads->bannerView] { banner->hide(); };
    engine.loadScene(scene, std::move(hideBanner));
}

void bolumSec::anamenu() {
    engine().clock.rate = 1;
    if (VelmoScript* v = ads(); v && v->bannerView) v->bannerView->show();
    engine().loadScene("menu");
}

} // namespace fn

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
    if (!reklam) return nullptr;
    auto* v = reklam->get<VelmoScript>();
    if (!v) engine().fault(reklam->path() + ": \"AdManager\" has no VelmoScript");
    return v;
}

void bolumSec::reklamsayac() {
    eng::Prefs& prefs = engine().prefs;
    const long long seen = prefs.getInt(kCounter);
    prefs.setInt(kCounter, seen < LLONG_MAX ? seen + 1 : seen);
    if (prefs.getInt(kCounter) % 3 == 0)
        if (VelmoScript* v = ads()) v->RequestInterstitial();
    if (prefs.getInt(kCounter) > 1000) prefs.setInt(kCounter, 0);
}

void bolumSec::yukle(int level) {
    engine().clock.rate = 1;
    if (VelmoScript* v = ads(); v && v->bannerView) v->bannerView->hide();
    engine().loadScene(std::to_string(level));
}

void bolumSec::anamenu() {
    engine().clock.rate = 1;
    if (VelmoScript* v = ads(); v && v->bannerView) v->bannerView->show();
    engine().loadScene("menu");
}

} // namespace fn

#include "shell/exitCode.h"

#include "platform/Engine.h"
#include "shell/VelmoScript.h"

namespace fn {

void exitCode::cik() {
    eng::SceneObject* manager = object().scene()->find("AdManager");
    VelmoScript* ads = manager ? manager->get<VelmoScript>() : nullptr;
    if (ads)
        ads->RequestInterstitial();
    else
        engine().fault(object().path() + ": quitting without a shown \"AdManager\" with a VelmoScript");
    engine().quit();
}

} // namespace fn

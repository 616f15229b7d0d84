#include "shell/tekrarOyna.h"

#include "platform/Engine.h"
#include "shell/VelmoScript.h"
#include "shell/bolumSec.h"

namespace fn {

void tekrarOyna::tekrar() {
    // A level carries no "AdManager" of its own; one that does gets its ads as the menu's would.
    eng::SceneObject* manager = object().scene()->find("AdManager");
    VelmoScript* ads = manager ? manager->get<VelmoScript>() : nullptr;
    bolumSec::countVisit(engine(), ads);
    bolumSec::openLevel(engine(), engine().activeSceneName(), ads);
}

} // namespace fn

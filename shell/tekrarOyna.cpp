#include "shell/tekrarOyna.h"

#include "platform/Engine.h"
#include "shell/VelmoScript.h"
#include "shell/bolumSec.h"

namespace fn {

void tekrarOyna::tekrar() {
    // A level carries no "AdManager" of its own; one that does has its banner kept hidden.
    eng::SceneObject* manager = object().scene()->find("AdManager");
    VelmoScript* ads = manager ? manager->get<VelmoScript>() : nullptr;
    bolumSec::openLevel(engine(), engine().activeSceneName(), ads);
}

} // namespace fn

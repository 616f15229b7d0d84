/*
 * Freezes the clock when the panel starts, then on restart clears the cup count and `tamamDur`,
 * sets the clock going and loads the active scene afresh.
 */
#include "games/cups/MenuScript.h"

#include "games/cups/kupposizyon.h"
#include "games/cups/kupsifirla.h"

#include "platform/Engine.h"

namespace fn {

void MenuScript::start() { engine().clock.rate = 0; }

void MenuScript::yenidenYuke() {
    eng::Scene& scene = *engine().scene();
    for (eng::SceneObject* cup : scene.findAllWithTag("kup")) {
        if (eng::SceneObject* inner = cup->child("kup2"))
            inner->setShown(true);
        else
            find_.reportOnce("\"" + cup->path() + "\", tagged \"kup\", has no child \"kup2\"");
    }
    if (eng::SceneObject* sphere = find_.shown("Sphere")) sphere->setWorldPosition({0, -8, 0});
    if (kupsifirla* count = find_.counter()) count->kupsayisi = 0;
    // A static member outlives the scene, so loading the level again would not reset it.
    kupposizyon::tamamDur = false;
    engine().log.line("yeniden ");
    const std::string name = engine().activeSceneName();
    engine().clock.rate = 1;
    object().setShown(false);
    engine().loadScene(name);
}

} // namespace fn

#include "games/cups/MenuScript.h"

#include "games/cups/kupposizyon.h"
#include "games/cups/kupsifirla.h"

#include "platform/Engine.h"
#include "platform/input/Button.h"

namespace fn {

void MenuScript::onLoad() {
    eng::SceneObject* again = object().child("Tekrar");
    auto* button = again ? again->get<eng::Button>() : nullptr;
    if (!button) {
        faultOnce("the end panel has no again button \"Tekrar\" to restart the tower");
        return;
    }
    button->onClick = {{eng::ObjectRef(&object()), "MenuScript", "yenidenYuke"}};
}

void MenuScript::start() { engine().clock.rate = 0; }

void MenuScript::yenidenYuke() {
    eng::Scene& scene = *engine().scene();
    for (eng::SceneObject* cup : scene.findAllWithTag("kup")) {
        if (eng::SceneObject* inner = cup->child("kup2"))
            inner->setShown(true);
        else
            faultOnce("\"" + cup->path() + "\", tagged \"kup\", has no child \"kup2\"");
    }
    if (eng::SceneObject* sphere = require("Sphere")) sphere->setWorldPosition({0, -8, 0});
    if (kupsifirla* count = require<kupsifirla>("Canvas")) count->kupsayisi = 0;
    kupposizyon::tamamDur = false;
    engine().log.line("yeniden ");
    const std::string name = engine().activeSceneName();
    engine().clock.rate = 1;
    object().setShown(false);
    engine().loadScene(name);
}

} // namespace fn

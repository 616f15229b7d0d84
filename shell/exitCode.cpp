/*
 * Checks at load whether the host can quit, and if not walks the whole scene for the buttons that
 * lead here.
 */
#include "shell/exitCode.h"

#include "platform/Engine.h"
#include "platform/input/Button.h"
#include "shell/VelmoScript.h"

namespace fn {

void exitCode::onLoad() {
    if (engine().hostCanQuit) return;
    object().scene()->root().visit([&](eng::SceneObject& o) {
        const eng::Button* b = o.get<eng::Button>();
        if (!b) return;
        // Object, component and op must all match, so a button calling another exitCode object
        // stays shown.
        for (const eng::UiBinding& call : b->onClick)
            if (call.target.get() == &object() && call.component == "exitCode" && call.op == "cik")
                return o.setShown(false);
    });
}

void exitCode::cik() {
    if (auto* ads = require<VelmoScript>("AdManager")) ads->RequestInterstitial();
    engine().quit();
}

} // namespace fn

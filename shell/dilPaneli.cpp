#include "shell/dilPaneli.h"

#include "platform/Engine.h"
#include "shell/VelmoScript.h"

namespace fn {

void dilPaneli::lateUpdate() {
    const bool open = panel && panel->shownInScene();
    // No mark before the first choice; any stored value but "en" is spoken as Turkish.
    const bool chosen = engine().prefs.has("dil");
    const bool english = engine().prefs.getString("dil") == "en";
    if (trSecili) trSecili->setShown(open && chosen && !english);
    if (enSecili) enSecili->setShown(open && chosen && english);

    if (open && !hidden_) {
        eng::SceneObject* manager = object().scene()->find("AdManager");
        VelmoScript* ads = manager ? manager->get<VelmoScript>() : nullptr;
        if (ads && ads->bannerView) {
            hidden_ = ads->bannerView;
            hidden_->hide();
        }
    } else if (!open && hidden_) {
        hidden_->show();
        hidden_.reset();
    }
}

} // namespace fn

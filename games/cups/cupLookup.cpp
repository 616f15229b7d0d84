/*
 * Resolves level objects by name for one owning component and turns a missing piece into null plus
 * a fault line. Callers look things up again as often as they like, even per frame, since repeats
 * are filtered by their text.
 */
#include "games/cups/cupLookup.h"

#include "games/cups/kupsifirla.h"

#include "platform/Engine.h"

namespace fn {

void CupLookup::reportOnce(const std::string& what) {
    // `second` is true just when the text was not in the set yet.
    if (reported_.insert(what).second)
        owner_.engine().fault(owner_.object().path() + " (" + owner_.type().name + "): " + what);
}

eng::SceneObject* CupLookup::shown(const std::string& name) {
    eng::Scene* scene = owner_.engine().scene();
    eng::SceneObject* o = scene ? scene->find(name) : nullptr;
    if (!o) reportOnce("no shown object \"" + name + "\"");
    return o;
}

kupsifirla* CupLookup::counter() {
    eng::SceneObject* canvas = shown("Canvas");
    if (!canvas) return nullptr;
    auto* count = canvas->get<kupsifirla>();
    if (!count) reportOnce("\"Canvas\" carries no kupsifirla");
    return count;
}

} // namespace fn

/*
 * Switches a slot's three pictures every frame from two flags, so just one shows at a time.
 */
#include "games/fruit/yerGorunum.h"

#include "pieces/yertut.h"
#include "platform/Engine.h"
#include "platform/core/SceneObject.h"

namespace fn {

void yerGorunum::start() { lateUpdate(); }

void yerGorunum::lateUpdate() {
    const yertut* slot = object().get<yertut>();
    eng::SceneObject* empty = object().child("bos");
    eng::SceneObject* full = object().child("dolu");
    eng::SceneObject* right = object().child("dogru");
    if (!slot || !empty || !full || !right) {
        faultOnce("needs a yertut and the children \"bos\", \"dolu\" and \"dogru\"");
        return;
    }
    // Cleared before the looks are set, so a piece lifted out and put back shows "dolu" until
    // judged again.
    if (slot->bos) dogru = false;
    empty->setShown(slot->bos);
    full->setShown(!slot->bos && !dogru);
    right->setShown(!slot->bos && dogru);
}

} // namespace fn

/*
 * Shows one of two child pictures according to the slot's `bos` flag, read anew in each late
 * update, so nothing has to announce a change.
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
    if (!slot || !empty || !full) {
        if (!warned_)
            engine().fault(object().path() +
                           ": yerGorunum needs a yertut and the children \"bos\" and \"dolu\"");
        // Limits the fault to one line, though the check repeats every update.
        warned_ = true;
        return;
    }
    empty->setShown(slot->bos);
    full->setShown(!slot->bos);
}

} // namespace fn

/*
 * Searches from the component's object up through its parents; callers must be ready for null.
 */
#include "games/cards/BoardSound.h"

#include "platform/Engine.h"
#include "platform/core/SceneObject.h"

namespace fn {

sescal* boardOf(const eng::Component& from) {
    if (auto* board = from.object().getInParents<sescal>()) return board;
    from.engine().fault(from.object().path() + ": no sound board \"sescal\"");
    return nullptr;
}

} // namespace fn

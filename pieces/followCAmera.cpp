/*
 * Measures the horizontal gap to the player once at start and restores it in every update, so only
 * the player's sideways movement carries over.
 */
#include "pieces/followCAmera.h"

#include "platform/Engine.h"

namespace fn {

void followCAmera::start() {
    if (!player) {
        fault("no \"player\" to follow");
        return;
    }
    dif_ = object().worldPosition().x - player->worldPosition().x;
}

void followCAmera::update() {
    eng::SceneObject* p = player.get();
    if (!p) return;
    const eng::Vec3 own = object().worldPosition();
    object().setWorldPosition({p->worldPosition().x + dif_, own.y, own.z});
}

} // namespace fn

/*
 * Hides the picture by measuring how far its parent marker has climbed above the slot's `ilkpos`.
 */
#include "games/coins/yerIpucu.h"

#include "games/coins/paraYonetici.h"

#include "pieces/yertut.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"

namespace fn {

void yerIpucu::lateUpdate() {
    const eng::SceneObject* marker = object().parent();
    const auto* slot = marker ? marker->get<yertut>() : nullptr;
    auto* sprite = object().get<eng::Sprite>();
    if (!slot || !slot->started() || !sprite) return;
    const float climbed = marker->worldPosition().y - slot->ilkpos.y;
    // Half a step of slack separates nine coins (10.314) from ten (11.46): the limit is 10.887.
    sprite->enabled = climbed < 9.5f * paraYonetici::kStep;
}

} // namespace fn

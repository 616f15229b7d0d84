/*
 * Registers the Animation and StateMachine component types with the registry it is given.
 */
#include "platform/anim/Animation.h"
#include "platform/anim/StateMachine.h"
#include "platform/core/EngineComponents.h"

namespace eng {

void registerAnimComponents(Registry& r) {
    FN_COMPONENT(r, Animation);
    FN_COMPONENT(r, StateMachine);
}

} // namespace eng

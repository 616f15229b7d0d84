/*
 * Adds the two animation component types to a registry, each under a string name.
 */
#include "platform/anim/Animation.h"
#include "platform/anim/StateMachine.h"
#include "platform/core/EngineComponents.h"

namespace eng {

void registerAnimComponents(Registry& r) {
    r.add<Animation>("Animation");
    r.add<StateMachine>("StateMachine");
}

} // namespace eng

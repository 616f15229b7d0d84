/*
 * Runs the registration function of each engine subsystem, one after another, on the registry
 * passed in.
 */
#include "platform/core/EngineComponents.h"

#include "platform/Engine.h"

namespace eng {

void registerEngineComponents(Registry& r) {
    registerRenderComponents(r);
    registerInputComponents(r);
    registerPhysicsComponents(r);
    registerAnimComponents(r);
    registerAudioComponents(r);
}

} // namespace eng

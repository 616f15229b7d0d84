#include "EngineComponents.h"

#include "Engine.h"

namespace eng {

void registerEngineComponents(Registry& r) {
    registerRenderComponents(r);
    registerInputComponents(r);
    registerPhysicsComponents(r);
    registerAnimComponents(r);
    registerAudioComponents(r);
}

} // namespace eng

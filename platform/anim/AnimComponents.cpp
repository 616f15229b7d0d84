#include "Animation.h"
#include "StateMachine.h"
#include "core/EngineComponents.h"

namespace eng {

void registerAnimComponents(Registry& r) {
    r.add<Animation>("Animation");
    r.add<StateMachine>("StateMachine");
}

} // namespace eng

#pragma once
// The level's sound board: the `sescal` on the caller's object or one of its parents.
#include "platform/core/Component.h"
#include "shell/sescal.h"

namespace fn {

// Null (logged as a scene fault) when there is none.
sescal* boardOf(const eng::Component& from);

} // namespace fn

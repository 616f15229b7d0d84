#pragma once
// The level's sound board ("sescal" on the caller's object or one of its parents), reached by its
// operation names so the card components need nothing of the board but its contract.
#include "core/Component.h"

#include <string>

namespace fn {

// Calls the board's operation `op` (with `arg` for the ones that take a number). A missing board or
// operation is logged as a scene fault.
void boardSound(const eng::Component& from, const std::string& op, int arg = 0);

} // namespace fn

#pragma once
#include "platform/core/Prefs.h"

namespace fn {

// The game's own stored choices and their kinds: the language ("tr" or "en") and the count of scene
// starts that carry the level menu. A value of another kind under either reads as missing.
inline void declareStoredChoices(eng::Prefs& prefs) {
    prefs.declare("dil", eng::Prefs::Kind::Text);
    prefs.declare("sayac", eng::Prefs::Kind::Integer);
}

} // namespace fn

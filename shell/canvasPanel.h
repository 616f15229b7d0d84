#pragma once
// The scene's "Panel" under its shown "Canvas": the language panel of the menu, the end panel of a level.
#include "platform/core/Component.h"

namespace fn {

// Shows or hides the panel; logs a fault naming `caller` when the scene has none.
void showCanvasPanel(eng::Component& caller, bool shown = true);

} // namespace fn

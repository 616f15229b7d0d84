/*
 * Writes a fixed log line for a click and ignores the event's details.
 */
#include "games/cards/dondur2.h"

#include "platform/Engine.h"

namespace fn {

void dondur2::onUiClick(const eng::PointerEvent&) { engine().log.line(" pointer basildi "); }

} // namespace fn

#include "dondur2.h"

#include "core/Engine.h"

namespace fn {

void dondur2::onUiClick(const eng::PointerEvent&) { engine().log.line(" pointer basildi "); }

} // namespace fn

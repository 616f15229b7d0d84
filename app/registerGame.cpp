#include "registerGame.h"

#include "registerShell.h"

namespace fn {

void registerGame(eng::Registry& r) { registerShell(r); }

} // namespace fn

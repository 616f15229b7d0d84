#include "registerGame.h"

#include "cards/registerCards.h"
#include "registerShell.h"

namespace fn {

void registerGame(eng::Registry& r) {
    registerShell(r);
    registerCards(r);
}

} // namespace fn

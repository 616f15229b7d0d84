#include "registerGame.h"

#include "balloons/registerBalloons.h"
#include "balls/registerBalls.h"
#include "cards/registerCards.h"
#include "registerShell.h"

namespace fn {

void registerGame(eng::Registry& r) {
    registerShell(r);
    registerBalloons(r);
    registerBalls(r);
    registerCards(r);
}

} // namespace fn

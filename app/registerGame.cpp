/*
 * Fills the caller's registry by handing it to the shell first, then to three mini-games.
 */
#include "app/registerGame.h"

#include "games/balloons/registerBalloons.h"
#include "games/balls/registerBalls.h"
#include "games/cards/registerCards.h"
#include "shell/registerShell.h"

namespace fn {

void registerGame(eng::Registry& r) {
    registerShell(r);
    registerBalloons(r);
    registerBalls(r);
    registerCards(r);
}

} // namespace fn

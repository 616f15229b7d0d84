/*
 * Ties the card level to scene "3", the board its "Canvas" needs and the three component types to
 * register. A losing run gets null instead of a player, because CardsPlayer only plays to win.
 */
#include "games/cards/cardsGame.h"

#include "games/cards/NumaraBulma.h"
#include "games/cards/autoplay/CardsPlayer.h"
#include "games/cards/dondur2.h"
#include "games/cards/tiklaDondur.h"

namespace fn {

const GameEntry cardsGame{
    .name = "cards",
    .scenes = {"3"},
    .needs = {{"3", "Canvas", "NumaraBulma"}},
    .registerTypes =
        [](eng::Registry& r) {
            FN_COMPONENT(r, NumaraBulma);
            FN_COMPONENT(r, tiklaDondur);
            FN_COMPONENT(r, dondur2);
        },
    .makePlayer = [](const std::string&, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        if (losing) return nullptr;
        return makeCardsPlayer();
    },
};

} // namespace fn

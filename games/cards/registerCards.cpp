/*
 * Puts the card components into the registry under their scene type names, then registers the
 * level's autoplay player as well.
 */
#include "games/cards/registerCards.h"

#include "games/cards/NumaraBulma.h"
#include "games/cards/autoplay/CardsPlayer.h"
#include "games/cards/dondur2.h"
#include "games/cards/tiklaDondur.h"

namespace fn {

void registerCards(eng::Registry& r) {
    r.add<NumaraBulma>("NumaraBulma");
    r.add<tiklaDondur>("tiklaDondur");
    r.add<dondur2>("dondur2");
    registerCardsAutoplay();
}

} // namespace fn

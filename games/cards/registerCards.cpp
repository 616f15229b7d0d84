#include "registerCards.h"

#include "NumaraBulma.h"
#include "autoplay/CardsPlayer.h"
#include "dondur2.h"
#include "tiklaDondur.h"

namespace fn {

void registerCards(eng::Registry& r) {
    r.add<NumaraBulma>("NumaraBulma");
    r.add<tiklaDondur>("tiklaDondur");
    r.add<dondur2>("dondur2");
    registerCardsAutoplay();
}

} // namespace fn

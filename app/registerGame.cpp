#include "registerGame.h"

#include "cards/registerCards.h"

namespace fn {

void registerGame(eng::Registry& r) { registerCards(r); }

} // namespace fn

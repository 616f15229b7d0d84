/*
 * Registers the balloon level's three component types by name, and under "1" a factory that hands
 * the losing flag on to a new BalloonPlayer.
 */
#include "games/balloons/registerBalloons.h"

#include "games/balloons/Balonnumara.h"
#include "games/balloons/autoplay/BalloonPlayer.h"
#include "games/balloons/balonKodu.h"
#include "games/balloons/balonYonetici.h"

#include "shell/autoplay/Autoplay.h"

namespace fn {

void registerBalloons(eng::Registry& r) {
    r.add<balonYonetici>("balonYonetici");
    r.add<balonKodu>("balonKodu");
    r.add<Balonnumara>("Balonnumara");
    registerAutoplay("1", [](bool losing) { return std::make_unique<BalloonPlayer>(losing); });
}

} // namespace fn

#include "registerBalloons.h"

#include "Balonnumara.h"
#include "autoplay/BalloonPlayer.h"
#include "balonKodu.h"
#include "balonYonetici.h"

#include "autoplay/Autoplay.h"

namespace fn {

void registerBalloons(eng::Registry& r) {
    r.add<balonYonetici>("balonYonetici");
    r.add<balonKodu>("balonKodu");
    r.add<Balonnumara>("Balonnumara");
    registerAutoplay("1", [](bool losing) { return std::make_unique<BalloonPlayer>(losing); });
}

} // namespace fn

#include "registerBalls.h"

#include "autoplay/BallsPlayer.h"
#include "sayitut.h"
#include "topYonetici.h"

#include "autoplay/Autoplay.h"

namespace fn {

void registerBalls(eng::Registry& r) {
    r.add<topYonetici>("topYonetici");
    r.add<sayitut>("sayitut");
    registerAutoplay("2", [](bool) { return std::make_unique<BallsPlayer>(); });
}

} // namespace fn

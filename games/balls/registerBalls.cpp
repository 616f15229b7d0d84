/*
 * Registers the level's two component types, and under "2" a BallsPlayer factory that ignores the
 * losing flag, so either request plays to win.
 */
#include "games/balls/registerBalls.h"

#include "games/balls/autoplay/BallsPlayer.h"
#include "games/balls/sayitut.h"
#include "games/balls/topYonetici.h"

#include "shell/autoplay/Autoplay.h"

namespace fn {

void registerBalls(eng::Registry& r) {
    r.add<topYonetici>("topYonetici");
    r.add<sayitut>("sayitut");
    registerAutoplay("2", [](bool) { return std::make_unique<BallsPlayer>(); });
}

} // namespace fn

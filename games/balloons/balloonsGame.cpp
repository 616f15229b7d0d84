/*
 * Describes the balloon level to the shell in one constant: its scene "1", the object and
 * component that scene needs, the registration of its three component types, and a factory for its
 * winning or losing player.
 */
#include "games/balloons/balloonsGame.h"

#include "games/balloons/Balonnumara.h"
#include "games/balloons/autoplay/BalloonPlayer.h"
#include "games/balloons/balonKodu.h"
#include "games/balloons/balonYonetici.h"

namespace fn {

const GameEntry balloonsGame{
    .name = "balloons",
    .scenes = {"1"},
    .needs = {{"1", "yonetici", "balonYonetici"}},
    .registerTypes =
        [](eng::Registry& r) {
            FN_COMPONENT(r, balonYonetici);
            FN_COMPONENT(r, balonKodu);
            FN_COMPONENT(r, Balonnumara);
        },
    .makePlayer = [](const std::string&, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        return std::make_unique<BalloonPlayer>(losing);
    },
};

} // namespace fn

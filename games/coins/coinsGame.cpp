/*
 * Describes the coin level to the shell as one constant entry: its scene, the component a named
 * object there has to carry, the types to register and the autoplay player.
 */
#include "games/coins/coinsGame.h"

#include "games/coins/autoplay/CoinsPlayer.h"
#include "games/coins/para.h"
#include "games/coins/paraYonetici.h"
#include "games/coins/sayiyiSoyle.h"
#include "games/coins/tasinanUstte.h"
#include "games/coins/yerIpucu.h"

namespace fn {

const GameEntry coinsGame{
    .name = "coins",
    .scenes = {"7"},
    .needs = {{"7", "yonetici", "paraYonetici"}},
    .registerTypes =
        [](eng::Registry& r) {
            // Scene data refers to components by these type names, so one the level uses has to be
            // listed here.
            FN_COMPONENT(r, paraYonetici);
            FN_COMPONENT(r, para);
            FN_COMPONENT(r, sayiyiSoyle);
            FN_COMPONENT(r, tasinanUstte);
            FN_COMPONENT(r, yerIpucu);
        },
    .makePlayer = [](const std::string&, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        if (losing) return nullptr; // the coins can always be counted again: the level cannot be lost
        return std::make_unique<CoinsPlayer>();
    },
};

} // namespace fn

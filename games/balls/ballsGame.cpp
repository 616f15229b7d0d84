/*
 * Describes the numbered balls level, scene "2", as one constant entry: the component its
 * `parcalar` object must carry, the types to register and the maker of its autoplay player.
 */
#include "games/balls/ballsGame.h"

#include "games/balls/autoplay/BallsPlayer.h"
#include "games/balls/sayitut.h"
#include "games/balls/topYonetici.h"

namespace fn {

const GameEntry ballsGame{
    .name = "balls",
    .scenes = {"2"},
    .needs = {{"2", "parcalar", "topYonetici"}},
    .registerTypes =
        [](eng::Registry& r) {
            FN_COMPONENT(r, topYonetici);
            FN_COMPONENT(r, sayitut);
        },
    .makePlayer = [](const std::string&, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        // The level cannot be lost, since a wrong tap only shakes the ball, so there is no losing
        // player to make.
        if (losing) return nullptr;
        return std::make_unique<BallsPlayer>();
    },
};

} // namespace fn

/*
 * Describes the runner to the shell: its scene, the component needed on the player there, the
 * three component types to register, and a factory for the autoplay player that returns null for a
 * losing run.
 */
#include "games/runner/runnerGame.h"

#include "games/runner/adamNumara.h"
#include "games/runner/autoplay/RunnerPlayer.h"
#include "games/runner/ipucu.h"
#include "games/runner/playerHedef.h"

namespace fn {

const GameEntry runnerGame{
    .name = "runner",
    .scenes = {"9"},
    .needs = {{"9", "player", "playerHedef"}},
    .registerTypes =
        [](eng::Registry& r) {
            FN_COMPONENT(r, playerHedef);
            FN_COMPONENT(r, adamNumara);
            FN_COMPONENT(r, ipucu);
        },
    .makePlayer = [](const std::string&, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        if (losing) return nullptr; // a wrong tap only makes the character faint
        return std::make_unique<RunnerPlayer>();
    },
};

} // namespace fn

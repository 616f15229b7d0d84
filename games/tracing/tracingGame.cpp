/*
 * Ties the scene "10" to the tracing game in one constant entry: the five component types to
 * register and the player that can trace the level by itself.
 */
#include "games/tracing/tracingGame.h"

#include "games/tracing/InkLineTest.h"
#include "games/tracing/LineCreator.h"
#include "games/tracing/YazimKontrol.h"
#include "games/tracing/autoplay/TracingPlayer.h"
#include "games/tracing/cizgiSolma.h"
#include "games/tracing/rakamsayici.h"

namespace fn {

const GameEntry tracingGame{
    .name = "tracing",
    .scenes = {"10"},
    .needs = {{"10", "rakamsayici", "rakamsayici"}},
    .registerTypes =
        [](eng::Registry& r) {
            FN_COMPONENT(r, YazimKontrol);
            FN_COMPONENT(r, rakamsayici);
            FN_COMPONENT(r, InkLineTest);
            FN_COMPONENT(r, LineCreator);
            FN_COMPONENT(r, cizgiSolma);
        },
    .makePlayer = [](const std::string&, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        // Asked for a losing run, the entry gives an empty pointer, so callers must be ready for
        // no player.
        if (losing) return nullptr; // a number can always be traced again
        return std::make_unique<TracingPlayer>();
    },
};

} // namespace fn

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
            r.add<YazimKontrol>("YazimKontrol");
            r.add<rakamsayici>("rakamsayici");
            r.add<InkLineTest>("InkLineTest");
            r.add<LineCreator>("LineCreator");
            r.add<cizgiSolma>("cizgiSolma");
        },
    .makePlayer = [](const std::string&, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        if (losing) return nullptr; // a number can always be traced again
        return std::make_unique<TracingPlayer>();
    },
};

} // namespace fn

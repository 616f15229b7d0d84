/*
 * Describes the fruit level as one constant entry: its scene, the component types it is built from
 * and a factory for its autoplay player. The factory returns null when a losing run is asked for,
 * so a caller must check the pointer before using it.
 */
#include "games/fruit/fruitGame.h"

#include "games/fruit/autoplay/FruitPlayer.h"
#include "games/fruit/meyveYonetici.h"
#include "games/fruit/meyvenoTut.h"
#include "games/fruit/rakamYer.h"
#include "games/fruit/tasKaldir.h"
#include "games/fruit/yerGorunum.h"

namespace fn {

const GameEntry fruitGame{
    .name = "fruit",
    .scenes = {"6"},
    .needs = {{"6", "parcalar", "meyveYonetici"}},
    .registerTypes =
        [](eng::Registry& r) {
            FN_COMPONENT(r, meyveYonetici);
            FN_COMPONENT(r, meyvenoTut);
            FN_COMPONENT(r, rakamYer);
            FN_COMPONENT(r, tasKaldir);
            FN_COMPONENT(r, yerGorunum);
        },
    .makePlayer = [](const std::string&, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        if (losing) return nullptr; // the level cannot be lost
        return std::make_unique<FruitPlayer>();
    },
    .frameBudget = 60 * 60 * 3,
};

} // namespace fn

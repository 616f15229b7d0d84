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
            r.add<balonYonetici>("balonYonetici");
            r.add<balonKodu>("balonKodu");
            r.add<Balonnumara>("Balonnumara");
        },
    .makePlayer = [](const std::string&, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        return std::make_unique<BalloonPlayer>(losing);
    },
};

} // namespace fn

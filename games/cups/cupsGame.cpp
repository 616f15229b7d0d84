#include "games/cups/cupsGame.h"

#include "games/cups/CameraFollow.h"
#include "games/cups/KupSesi.h"
#include "games/cups/MenuScript.h"
#include "games/cups/autoplay/CupPlayer.h"
#include "games/cups/dokunbirak.h"
#include "games/cups/kupIska.h"
#include "games/cups/kupRenk.h"
#include "games/cups/kupSesCal.h"
#include "games/cups/kupposizyon.h"
#include "games/cups/kupsifirla.h"

namespace fn {

const GameEntry cupsGame{
    .name = "cups",
    .scenes = {"11"},
    .needs = {{"11", "Canvas", "kupsifirla"}, {"11", "kup/kup2", "dokunbirak"}},
    .registerTypes =
        [](eng::Registry& r) {
            r.add<dokunbirak>("dokunbirak");
            r.add<kupposizyon>("kupposizyon");
            r.add<KupSesi>("KupSesi");
            r.add<kupsifirla>("kupsifirla");
            r.add<CameraFollow>("CameraFollow");
            r.add<MenuScript>("MenuScript");
            r.add<kupSesCal>("kupSesCal");
            r.add<kupRenk>("kupRenk");
            r.add<kupIska>("kupIska");
        },
    .makePlayer = [](const std::string&, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        return std::make_unique<CupPlayer>(losing ? CupPlayer::Plan::Lose : CupPlayer::Plan::Win);
    },
    .frameBudget = 60 * 60 * 6,
};

} // namespace fn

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
            FN_COMPONENT(r, dokunbirak);
            FN_COMPONENT(r, kupposizyon);
            FN_COMPONENT(r, KupSesi);
            FN_COMPONENT(r, kupsifirla);
            FN_COMPONENT(r, CameraFollow);
            FN_COMPONENT(r, MenuScript);
            FN_COMPONENT(r, kupSesCal);
            FN_COMPONENT(r, kupRenk);
            FN_COMPONENT(r, kupIska);
        },
    .makePlayer = [](const std::string&, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        // The flag chooses between Win and Lose; the Rough plan is not reachable from here.
        return std::make_unique<CupPlayer>(losing ? CupPlayer::Plan::Lose : CupPlayer::Plan::Win);
    },
    .frameBudget = 60 * 60 * 6,
};

} // namespace fn

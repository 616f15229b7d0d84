#include "games/quiz/quizGame.h"

#include "games/quiz/autoplay/PanelPlayer.h"
#include "games/quiz/autoplay/QuizPlayer.h"
#include "games/quiz/dogrumu.h"
#include "games/quiz/randMaterial.h"
#include "games/quiz/sayiBul.h"
#include "games/quiz/sayiBulDogrumu.h"
#include "games/quiz/startpanel.h"
#include "games/quiz/yanlis.h"

namespace fn {

const GameEntry quizGame{
    .name = "quiz",
    .scenes = {"4", "5"},
    .needs = {{"4", "Canvas/1", "startpanel"}, {"5", "Canvas/Soru", "sayiBul"}},
    .registerTypes =
        [](eng::Registry& r) {
            r.add<startpanel>("startpanel");
            r.add<dogrumu>("dogrumu");
            r.add<randMaterial>("randMaterial");
            r.add<yanlis>("yanlis");
            r.add<sayiBul>("sayiBul");
            r.add<sayiBulDogrumu>("sayiBulDogrumu");
        },
    .makePlayer = [](const std::string& scene, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        if (losing) return nullptr; // neither quiz can be lost
        return scene == "4" ? makePanelPlayer() : makeQuizPlayer();
    },
};

} // namespace fn

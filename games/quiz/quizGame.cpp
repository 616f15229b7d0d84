/*
 * Describes the two quiz levels to the shell in one constant: their scenes, the component each
 * scene needs at a given path, the component types to register, and the autoplay player to make.
 */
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
            FN_COMPONENT(r, startpanel);
            FN_COMPONENT(r, dogrumu);
            FN_COMPONENT(r, randMaterial);
            FN_COMPONENT(r, yanlis);
            FN_COMPONENT(r, sayiBul);
            FN_COMPONENT(r, sayiBulDogrumu);
        },
    .makePlayer = [](const std::string& scene, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        if (losing) return nullptr; // neither quiz can be lost
        // Any scene other than "4" gets the quiz player, so a third scene would need its own case
        // here.
        return scene == "4" ? makePanelPlayer() : makeQuizPlayer();
    },
};

} // namespace fn

/*
 * Keeps the list of mini-games and answers from it which game owns a scene, which component types
 * to register and which player can autoplay a scene. The other functions all work from that one
 * list, so a game takes part once its entry is there. registerGame refuses a scene with two
 * owners, which is what lets gameForScene stop at its first match.
 */
#include "app/games.h"

#include "games/balloons/balloonsGame.h"
#include "games/balls/ballsGame.h"
#include "games/cards/cardsGame.h"
#include "games/coins/coinsGame.h"
#include "games/cups/cupsGame.h"
#include "games/fruit/fruitGame.h"
#include "games/puzzle/puzzleGame.h"
#include "games/quiz/quizGame.h"
#include "games/runner/runnerGame.h"
#include "games/tracing/tracingGame.h"
#include "pieces/registerPieces.h"
#include "platform/core/SceneObject.h"
#include "shell/registerShell.h"

#include <map>
#include <stdexcept>

namespace fn {

const std::vector<const GameEntry*>& games() {
    // Sorted by name; adding a mini-game adds its line here (one line each, so kept from formatting).
    // clang-format off
    static const std::vector<const GameEntry*> table = {
        &balloonsGame,
        &ballsGame,
        &cardsGame,
        &coinsGame,
        &cupsGame,
        &fruitGame,
        &puzzleGame,
        &quizGame,
        &runnerGame,
        &tracingGame,
    };
    // clang-format on
    return table;
}

const GameEntry* gameForScene(const std::string& scene) {
    for (const GameEntry* g : games())
        for (const auto& s : g->scenes)
            if (s == scene) return g;
    return nullptr;
}

void registerGame(eng::Registry& r) {
    // Holds the first game to claim each scene. A second emplace does not overwrite it, so the
    // error can name both claimants.
    std::map<std::string, std::string> sceneOwner;
    for (const GameEntry* g : games())
        for (const auto& s : g->scenes)
            if (auto [it, fresh] = sceneOwner.emplace(s, g->name); !fresh)
                throw std::logic_error("games: scene \"" + s + "\" is claimed by both " + it->second +
                                       " and " + g->name);
    // The check returns an empty string when the scene belongs to no game or has what its game
    // needs.
    r.setSceneCheck("games", [](const std::string& scene, const eng::SceneObject& root) {
        const GameEntry* g = gameForScene(scene);
        if (!g) return std::string();
        // Gathers all the missing pieces, so one message names them together.
        std::string lacks;
        for (const GameEntry::Need& n : g->needs) {
            // A game can own several scenes, and each need counts for just one of them.
            if (n.scene != scene) continue;
            const eng::SceneObject* o = root.child(n.object);
            if (!o || !o->getByTypeName(n.component))
                lacks += (lacks.empty() ? "\"" : ", \"") + n.object + "\" with " + n.component;
        }
        return lacks.empty() ? lacks : "the " + g->name + " game needs " + lacks + " to start";
    });
    registerShell(r);
    registerPieces(r);
    for (const GameEntry* g : games())
        g->registerTypes(r);
}

std::unique_ptr<AutoplayPlayer> makeAutoplay(const std::string& scene, bool losing) {
    const GameEntry* g = gameForScene(scene);
    // A game without makePlayer has no autoplay, which gives null just as an unknown scene does.
    return g && g->makePlayer ? g->makePlayer(scene, losing) : nullptr;
}

} // namespace fn

/*
 * Gathers the puzzle's two scenes, its component types and its autoplay player into one constant
 * entry, with a budget of 3600 frames, which is a minute at 60 frames a second.
 */
#include "games/puzzle/puzzleGame.h"

#include "games/puzzle/autoplay/PuzzlePlayer.h"
#include "games/puzzle/puzzleParca.h"
#include "games/puzzle/puzzleStart.h"

namespace fn {

const GameEntry puzzleGame{
    .name = "puzzle",
    .scenes = {"8", "12"},
    .needs = {{"8", "tahta", "puzzleStart"}, {"12", "tahta", "puzzleStart"}},
    .registerTypes =
        [](eng::Registry& r) {
            FN_COMPONENT(r, puzzleStart);
            FN_COMPONENT(r, puzzleParca);
        },
    .makePlayer = [](const std::string&, bool losing) -> std::unique_ptr<AutoplayPlayer> {
        if (losing) return nullptr; // the puzzle cannot be lost
        return std::make_unique<PuzzlePlayer>();
    },
    .frameBudget = 60 * 60,
};

} // namespace fn

#pragma once
// What every level shares: finding its sound board, ending (won or lost), a burst of particles, a
// number spoken after a delay. The mini-games call these instead of keeping copies of their own.
#include "platform/core/Component.h"
#include "shell/sescal.h"

namespace eng {
class SceneObject;
}

namespace fn {

// The sound board on `carrier` or one of its parents (the caller's own object when none is given).
// Null, with a scene fault of the caller, when there is none.
sescal* soundBoard(const eng::Component& caller, const eng::SceneObject* carrier = nullptr);

enum class LevelOutcome { Won, Lost };

struct LevelEnd {
    LevelOutcome outcome = LevelOutcome::Won;
    bool stopClock = false;            // the level stands still behind its end panel
    bool showPanel = true;             // false: the level ends with its sound only
    eng::SceneObject* panel = nullptr; // null: "Panel" under the shown "Canvas"
};

// The end of a level: the clock stopped (when asked), the applause on a win or the fail sound on a
// loss through `board` (none when it is null), and the end panel shown in the look of the outcome:
// the medal on a win, a friendly try-again face on a loss (its children "Tebrik" and "TekrarDene").
void endLevel(eng::Component& caller, sescal* board, const LevelEnd& end);

// Plays the first particle emitter among the object's children (depth first); false when none.
bool playBurst(const eng::SceneObject& obj);

// Speaks `number` (1 for "one") through the board after `seconds` of game time, as a timed routine
// of the caller; nothing is spoken when the board's object is gone by then.
void speakNumberAfter(eng::Component& caller, sescal* board, int number, float seconds);

} // namespace fn

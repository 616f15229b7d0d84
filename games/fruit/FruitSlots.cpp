/*
 * Looks up the three numbered slots by name for the manager and the digit pieces.
 */
#include "games/fruit/FruitSlots.h"

#include "platform/Engine.h"

#include <string>

namespace fn {

void findSlots(eng::Engine& engine, std::vector<eng::ObjectRef>& yerler) {
    if (yerler.size() < 3) yerler.resize(3);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "yer" + std::to_string(i + 1);
        // With no scene, each name counts as not found.
        if (eng::SceneObject* slot = engine.scene() ? engine.scene()->find(name) : nullptr)
            yerler[i] = slot;
        else
            engine.log.line("BOS cikti " + name);
    }
}

} // namespace fn

#pragma once
// The table of mini-games: one line per games/<name>/ folder, in one sorted list.
#include "shell/GameEntry.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Registry;
}

namespace fn {

const std::vector<const GameEntry*>& games();
// The game that plays `scene`; null for the menu or an unknown scene.
const GameEntry* gameForScene(const std::string& scene);

// Registers the component types of the shell, the shared pieces and every game. A type name or a scene
// claimed twice is an error (std::logic_error) naming both claimants.
void registerGame(eng::Registry& r);

// The autoplay player of a scene; null when it has none (or no losing play, when `losing`).
std::unique_ptr<AutoplayPlayer> makeAutoplay(const std::string& scene, bool losing);

} // namespace fn

#pragma once
// The include rules of the tree, checked over its C++ files: one include root with full paths,
// platform/ knowing nothing above it, its core (with the engine object, platform/Engine.h) only
// itself, a mini-game a room with one door, SDL only in its backend,
// and the ad service reaching drawing and input only through the core's overlay.
#include <filesystem>
#include <string>
#include <vector>

namespace testkit {

// One line per broken rule: "file:line: rule: included path". Test code (tests/ folders) may use
// SDL to look at pictures and look across the layers they test, but one game's tests never include
// another game; tools/ and bench/ are not part of the game.
std::vector<std::string> includeViolations(const std::filesystem::path& root);

} // namespace testkit

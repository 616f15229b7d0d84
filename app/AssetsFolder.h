#pragma once
// Where the game's assets are: the folder given on the command line, else one beside the running
// program (an install under any prefix, a relocated copy, a build tree), else the one the build was
// made to install into.
#include <filesystem>
#include <string>
#include <vector>

namespace fn {

struct AssetsFolder {
    std::filesystem::path found;              // empty when no place holds the assets
    std::vector<std::filesystem::path> tried; // every place looked at, in order
};

// `given` is --assets (empty when not given), `installed` the build's share/first-numbers, `program`
// the running program's file. A folder holds the assets when it has scenes/menu.json; a given
// folder is taken as it is when it exists (a scene it lacks is refused when it loads).
AssetsFolder findAssets(const std::string& given, const std::filesystem::path& installed,
                        const std::filesystem::path& program);

// The running program's file (through /proc on Linux), else `argv0` as given.
std::filesystem::path programFile(const char* argv0);

} // namespace fn

/*
 * Checks the source tree's layering by reading the include lines of its .cpp and .h files.
 * includeViolations walks the top folders, picks the path out of each include line and hands it to
 * brokenRule with the including file's path. brokenRule goes through its rules in order and
 * returns the first one broken, so an include yields at most one line of the result. All rules but
 * the check that a quoted file exists work on path prefixes relative to the root, so moving a file
 * changes what it may include.
 */
#include "tests/IncludeRules.h"

#include <fstream>
#include <regex>

namespace testkit {

namespace {

namespace fs = std::filesystem;

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The mini-game a path belongs to ("games/fruit/..." gives "fruit"), "" outside games/.
std::string gameOf(const std::string& path) {
    // The 6 is the length of "games/". A file lying directly in games/ has no second slash and
    // belongs to no game.
    if (!startsWith(path, "games/")) return "";
    const auto slash = path.find('/', 6);
    return slash == std::string::npos ? "" : path.substr(6, slash - 6);
}

// Covers the top tests/ folder and nested ones such as shell/tests/.
bool isTest(const std::string& path) {
    return startsWith(path, "tests/") || path.find("/tests/") != std::string::npos;
}

// What is wrong with `file` including `included` (quoted when `quoted`), "" when nothing.
std::string brokenRule(const fs::path& root, const std::string& file, const std::string& included,
                       bool quoted) {
    // Of the includes in angle brackets only SDL is restricted; the rest pass here.
    if (!quoted) {
        const bool sdl = startsWith(included, "SDL") || startsWith(included, "SDL2/");
        if (sdl && !startsWith(file, "platform/backend/sdl/") && !isTest(file))
            return "SDL outside platform/backend/sdl/";
        return "";
    }
    // Looked up from the root and not from the including file's folder: "shell/startDil.h" passes,
    // while a bare "startDil.h" fails even beside it. This and the next rule come before the
    // exemption for tests, so they bind tests too.
    if (!fs::exists(root / included)) return "not a full path from the top of the tree";
    const std::string game = gameOf(file), other = gameOf(included);
    if (!game.empty() && !other.empty() && game != other) return "a game includes another game";
    if (isTest(file)) return ""; // tests look across the layers they test
    const bool up = startsWith(included, "shell/") || startsWith(included, "pieces/") ||
                    startsWith(included, "games/") || startsWith(included, "app/");
    if (startsWith(file, "platform/") && up) return "platform/ includes what stands on it";
    // The engine object at the top of platform/ is what core's components reach the engine through.
    const auto isCore = [](const std::string& p) {
        return startsWith(p, "platform/core/") || p == "platform/Engine.h";
    };
    // platform/Engine.h counts as core on both sides: core may include it, and it may itself
    // include only core.
    if (isCore(file) && !isCore(included)) return "core includes what is not core";
    if ((startsWith(file, "shell/") || startsWith(file, "pieces/")) &&
        (startsWith(included, "games/") || startsWith(included, "app/")))
        return "a shared part includes a game or the app";
    if (!game.empty() && startsWith(included, "app/")) return "a game includes the app";
    const bool drawsOrReads = startsWith(file, "platform/render/") || startsWith(file, "platform/input/");
    if (drawsOrReads && startsWith(included, "platform/ads/"))
        return "drawing or input includes the ad service (use platform/core/Overlay.h)";
    if (startsWith(file, "platform/ads/") && startsWith(included, "platform/input/"))
        return "the ad service includes input";
    return "";
}

} // namespace

std::vector<std::string> includeViolations(const fs::path& root) {
    // Group 1 is the opening quote or bracket, which tells the two kinds of include apart; group 2
    // is the path.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> out;
    for (const char* top : {"platform", "shell", "pieces", "games", "app", "tests"}) {
        // Iterating over a folder that does not exist would throw.
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // generic_string gives forward slashes on every platform, which the prefix tests rely
            // on.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string rule = brokenRule(root, file, m[2], m[1] == "\"");
                if (!rule.empty())
                    out.push_back(file + ":" + std::to_string(n) + ": " + rule + ": " + m[2].str());
            }
        }
    }
    // Folders are walked in no specified order, so lines of different files may come in any order.
    return out;
}

} // namespace testkit

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fn {

// What the command line asked for. Empty strings mean "not given".
struct Options {
    std::string scene = "menu";
    bool sceneGiven = false;
    std::string assets;     // empty: the installed assets folder
    std::string lang;       // "tr" or "en"
    std::uint64_t seed = 1; // what a replay whose file holds no seed plays with
    bool seedGiven = false; // when not, each start draws a seed of its own
    std::string prefs;      // empty: the user's config folder
    int width = 1280, height = 720;
    bool windowGiven = false;
    bool fullscreen = false;
    bool headless = false;
    long frames = 0;    // 0: no limit
    double seconds = 0; // 0: no limit
    bool autoplay = false;
    bool autoplayLosing = false; // --autoplay=lose
    std::string replay, record, screenshot, dump, log, soundLog;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error; // set when the command line is refused
};

ParseResult parseCommandLine(int argc, const char* const* argv);
// The synopsis and every option's meaning (--help), made from optionHelp().
const char* usage();

// Each option as --help and the manual page show it: its synopsis ("--scene NAME") and meaning.
struct OptionHelp {
    const char* synopsis;
    const char* meaning;
};
const std::vector<OptionHelp>& optionHelp();

} // namespace fn

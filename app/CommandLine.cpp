/*
 * Turns the program's arguments into Options or one error message, and builds the help text.
 * parseCommandLine walks the arguments from left to right, finds each among the plain flags or the
 * options with a value, and lets a small setter check and store that value; the first error ends
 * the walk. Rules about combinations come after the walk, when the values are known. The table
 * behind the help text is separate from the maps that parse, so a new option needs an entry in
 * both.
 */
#include "app/CommandLine.h"

#include "app/games.h"
#include "platform/Engine.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

namespace fn {

const std::vector<OptionHelp>& optionHelp() {
    // The help text lists the options in this order.
    static const std::vector<OptionHelp> options = {
        {"--scene NAME", "the scene to open: menu (the default) or a level, 1 to 12"},
        {"--assets DIR", "read scenes, pictures, sounds and fonts from DIR instead of the installed ones"},
        {"--lang tr|en", "store the language of the spoken numbers, as the language panel does"},
        {"--seed N", "the seed of the game's random draws, to play a run again"},
        {"--prefs FILE",
         "the stored choices' file, instead of first-numbers/prefs.json in the user's config folder"},
        {"--window WxH", "the window's size in pixels, each side 64 to 16384 (default 1280x720)"},
        {"--fullscreen", "start full screen; F11 toggles it"},
        {"--headless", "no window and no sound, a fixed frame time of 1/60 s: runs repeat exactly"},
        {"--frames N | --seconds S", "stop after N frames or S seconds"},
        {"--autoplay[=lose]",
         "play the level as a child would, to its end (or, with =lose, to a loss); exit 0 when done"},
        {"--replay FILE", "play back the pointer events of a recording"},
        {"--record FILE", "record the pointer events of the run"},
        {"--screenshot FILE.png", "write the last frame as a picture"},
        {"--dump FILE.json", "write the scene's state at the end"},
        {"--log FILE", "also write the diagnostic log to FILE"},
        {"--sound-log FILE", "write one line per sound played"},
        {"--help", "show this and exit"},
    };
    return options;
}

const char* usage() {
    // Built on the first call and kept until the program ends, so the pointer handed out stays
    // valid.
    static const std::string text = [] {
        const std::string lead = "usage: first-numbers ";
        std::string out = lead, line;
        for (const OptionHelp& o : optionHelp()) {
            const std::string item = std::string("[") + o.synopsis + "]";
            // Wraps the synopsis at 100 columns. Continuation rows are indented by the lead's 21
            // characters, so its size counts on every row. An empty row is not broken, so an item
            // too long for the limit still gets a row of its own.
            if (!line.empty() && lead.size() + line.size() + 1 + item.size() > 100) {
                out += line + "\n" + std::string(lead.size(), ' ');
                line.clear();
            }
            line += (line.empty() ? "" : " ") + item;
        }
        // The loop writes a row out only when the next item overflows it, so the last row is still
        // pending here.
        out += line + "\n\n";
        for (const OptionHelp& o : optionHelp())
            out += "  " + std::string(o.synopsis) + "\n      " + o.meaning + "\n";
        return out;
    }();
    return text.c_str();
}

namespace {

// The whole unsigned 64-bit range, as replay headers take it; no sign, no spaces.
bool toUnsigned64(const std::string& s, std::uint64_t& out) {
    // Digits are checked first because strtoull accepts a minus sign and wraps the result: "-1"
    // would become the largest value. What is left for errno to catch is overflow.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    const unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
    if (errno) return false;
    out = v;
    return true;
}

bool toLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    // A successful strtol leaves errno as it was, so an old error would otherwise look like a
    // failure of this call.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // Trailing characters, as in "12x", leave end on the "x", and errno reports a number outside
    // long's range. A sign and leading spaces still pass, so the callers check the range
    // themselves.
    if (errno || *end) return false;
    out = v;
    return true;
}

constexpr double kMaxSeconds = 1e9;

bool toDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // strtod reads "nan" and "inf" without an error, so the caller must bound the result.
    // Comparisons with nan are false, which is why --seconds is tested as !(value > 0) and not as
    // value <= 0.
    if (errno || *end) return false;
    out = v;
    return true;
}

constexpr long kMinSide = 64, kMaxSide = 16384; // window pixels

bool toSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    long lw = 0, lh = 0;
    // Splits at the first x, so "640x480" gives 640 and 480, while "640x480x2" fails because
    // toLong refuses "480x2".
    if (x == std::string::npos || !toLong(s.substr(0, x), lw) || !toLong(s.substr(x + 1), lh)) return false;
    // The range is checked while the sides are still long, so the casts to int below cannot lose
    // anything. The outputs are written only once both sides pass, so a refused size leaves the
    // defaults alone.
    if (lw < kMinSide || lh < kMinSide || lw > kMaxSide || lh > kMaxSide) return false;
    w = int(lw);
    h = int(lh);
    return true;
}

} // namespace

ParseResult parseCommandLine(int argc, const char* const* argv) {
    ParseResult r;
    Options& o = r.options;
    using Setter = std::function<std::string(const std::string&)>; // returns an error, or ""
    // A folder or file: an empty one would quietly mean the default or nothing.
    auto text = [](const char* option, std::string& field) {
        // The setter writes through a reference into the result, so it must not outlive this call;
        // the maps that hold the setters are local for the same reason.
        return Setter([option, &field](const std::string& v) {
            if (v.empty()) return std::string(option) + " needs a value";
            field = v;
            return std::string();
        });
    };
    const std::map<std::string, Setter> withValue = {
        {"--scene",
         [&](const std::string& v) {
             // Scenes are named as the menu names them ("1", "menu"), never as files.
             if (v.find_first_of("/\\") != std::string::npos)
                 return "--scene takes a scene name such as 1 or menu, not a path: " + v;
             if (v.find('.') != std::string::npos)
                 return "--scene takes a scene name such as 1 or menu, without a suffix: " + v;
             // Any other name no scene file can have is a mistake in the command, not a missing file.
             if (!eng::Engine::isPlainSceneName(v))
                 return std::string("--scene takes a scene name such as 1 or menu");
             // Marked as given even when the name equals the default, so that App::startReplay
             // does not replace an explicit "menu" with the recording's scene.
             o.scene = v;
             o.sceneGiven = true;
             return std::string();
         }},
        {"--assets", text("--assets", o.assets)},
        {"--lang",
         [&](const std::string& v) {
             if (v != "tr" && v != "en") return std::string("--lang takes tr or en");
             o.lang = v;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             if (!toUnsigned64(v, o.seed))
                 return std::string("--seed takes a whole number from 0 to 18446744073709551615");
             o.seedGiven = true;
             return std::string();
         }},
        {"--prefs", text("--prefs", o.prefs)},
        {"--window",
         [&](const std::string& v) {
             if (!toSize(v, o.width, o.height))
                 return "--window takes WxH with each side from " + std::to_string(kMinSide) + " to " +
                        std::to_string(kMaxSide) + " pixels, e.g. 1280x720; not " + v;
             o.windowGiven = true;
             return std::string();
         }},
        {"--frames",
         [&](const std::string& v) {
             // Zero is refused because Options uses it for "no limit"; a negative number parses in
             // toLong and is turned away here.
             if (!toLong(v, o.frames) || o.frames < 1)
                 return std::string("--frames takes a whole number above 0");
             return std::string();
         }},
        {"--seconds",
         [&](const std::string& v) {
             // Bounded, so the frame count it makes always fits.
             if (!toDouble(v, o.seconds) || !(o.seconds > 0) || !(o.seconds <= kMaxSeconds))
                 return std::string("--seconds takes a number above 0 and at most a billion");
             return std::string();
         }},
        {"--replay", text("--replay", o.replay)},
        {"--record", text("--record", o.record)},
        {"--screenshot", text("--screenshot", o.screenshot)},
        {"--dump", text("--dump", o.dump)},
        {"--log", text("--log", o.log)},
        {"--sound-log", text("--sound-log", o.soundLog)},
    };
    const std::map<std::string, bool*> flags = {{"--fullscreen", &o.fullscreen},
                                                {"--headless", &o.headless},
                                                {"--autoplay", &o.autoplay},
                                                {"--help", &o.help}};

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--autoplay=lose" || arg == "--autoplay=win") {
            o.autoplay = true;
            // Assigned in both cases, so in "--autoplay=lose --autoplay=win" the later one
            // decides.
            o.autoplayLosing = arg == "--autoplay=lose";
            continue;
        }
        if (auto f = flags.find(arg); f != flags.end()) {
            *f->second = true;
            // --help does not end the walk either, so a bad option after it is still reported as
            // an error.
            continue;
        }
        auto s = withValue.find(arg);
        if (s == withValue.end()) {
            r.error = "unknown option " + arg;
            return r;
        }
        if (i + 1 >= argc) {
            r.error = arg + " needs a value";
            return r;
        }
        // The next argument is taken as the value whatever it looks like, and the increment keeps
        // the loop from reading it again as an option.
        if (std::string e = s->second(argv[++i]); !e.empty()) {
            r.error = e;
            return r;
        }
    }
    // Non-zero means given, since both setters refuse 0. Only the first broken rule is reported.
    // The last one applies to a scene that has a player but no losing one; a scene without any
    // player passes here and is refused by App::startAutoplay.
    if (o.frames && o.seconds)
        r.error = "give --frames or --seconds, not both";
    else if (!o.replay.empty() && !o.record.empty() && o.replay == o.record)
        r.error = "--replay and --record name the same file";
    else if (o.autoplayLosing && !makeAutoplay(o.scene, true) && makeAutoplay(o.scene, false))
        r.error = "level " + o.scene + " has no losing play";
    return r;
}

} // namespace fn

// window-bench: the game in a real window next to the least the same renderer costs (window-floor),
// measured in the same run: for each window size the CPU of every scene in play (its autoplay) and
// left untouched against the floor's one window-sized picture at 60 fps; the first frame of a first
// start (an empty picture cache) and of a later one against the floor's; and the anonymous memory of
// each scene, its peak over a whole autoplay, above an empty window's. With no display it starts
// its own Xvfb. Figures on a shared machine vary from run to run, the medians less.
#include "bench/Program.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using bench::Clock;
using bench::Program;

namespace {

constexpr double kCpuBar = 1.0, kColdBar = 1.5, kWarmBar = 1.15, kMemoryBar = 24; // MB
const std::vector<std::string> kFirstFrameScenes{"menu", "1", "6", "9", "11"};

struct Options {
    int runs = 3;
    std::vector<std::string> sizes{"1280x720", "1920x1080", "1024x768"};
    std::vector<std::string> scenes; // empty: the menu and every level
    std::set<std::string> figures{"play", "still", "first", "memory"};
    double seconds = 1.5; // the span of each CPU figure
    int jobs = 4;         // runs at once where only memory or the picture cache counts
};

void usage() {
    std::fputs(
        "usage: window-bench [--sizes WxH,...] [--scenes menu,1,...] [--figures play,still,first,memory]\n"
        "                    [--runs N] [--seconds S] [--jobs N]\n"
        "  --sizes    window sizes of the CPU figures (1280x720,1920x1080,1024x768); the first one\n"
        "             also of the first frames and the memory\n"
        "  --scenes   the menu and the levels to measure (all); first frames only of menu,1,6,9,11\n"
        "  --figures  play: CPU in play (autoplay); still: CPU left untouched; first: first frame,\n"
        "             first start and later; memory: peak anonymous memory over a whole autoplay\n"
        "  --runs     runs of each CPU figure in play and of each first frame, the median printed (3)\n"
        "  --seconds  the span of each CPU figure (1.5)\n"
        "  --jobs     runs at once for the memory figures and to fill the picture cache (4)\n",
        stderr);
}

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        if (comma > at) out.push_back(text.substr(at, comma - at));
        at = comma + 1;
    }
    return out;
}

bool parse(int argc, char** argv, Options& o) {
    const std::set<std::string> figures{"play", "still", "first", "memory"};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        if (a == "--runs" && std::atoi(v.c_str()) > 0)
            o.runs = std::atoi(v.c_str());
        else if (a == "--jobs" && std::atoi(v.c_str()) > 0)
            o.jobs = std::atoi(v.c_str());
        else if (a == "--seconds" && std::atof(v.c_str()) > 0)
            o.seconds = std::atof(v.c_str());
        else if (a == "--scenes")
            o.scenes = splitList(v);
        else if (a == "--sizes") {
            o.sizes = splitList(v);
            for (const auto& s : o.sizes) {
                int w = 0, h = 0;
                if (std::sscanf(s.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64) return false;
            }
        } else if (a == "--figures") {
            const auto list = splitList(v);
            o.figures = {list.begin(), list.end()};
            for (const auto& f : o.figures)
                if (!figures.count(f)) return false;
        } else
            return false;
    }
    return !o.sizes.empty() && !o.figures.empty();
}

// The menu, then every level there is a scene file of, in order.
std::vector<std::string> allScenes() {
    std::vector<int> numbers;
    for (const auto& e : fs::directory_iterator(std::string(FN_SOURCE_DIR) + "/assets/scenes")) {
        const std::string stem = e.path().stem().string();
        if (!stem.empty() && std::all_of(stem.begin(), stem.end(), ::isdigit))
            numbers.push_back(std::stoi(stem));
    }
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> out{"menu"};
    for (int n : numbers)
        out.push_back(std::to_string(n));
    return out;
}

double median(std::vector<double> v) {
    std::erase_if(v, [](double x) { return x < 0; });
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string sceneName(const std::string& scene) { return scene == "menu" ? scene : "level " + scene; }

// The programs' command lines, each game run with stored values of its own, empty at the start.
class Commands {
  public:
    explicit Commands(fs::path scratch) : scratch_(std::move(scratch)) {}
    std::vector<std::string> game(const std::string& scene, const std::string& size, bool autoplay) {
        const fs::path prefs = scratch_ / ("prefs-" + std::to_string(++runs_) + ".json");
        std::vector<std::string> a{FN_GAME_BINARY, "--prefs", prefs.string(), "--lang", "tr",
                                   "--window",     size,      "--scene",      scene};
        if (autoplay) a.insert(a.end(), {"--autoplay", "--seed", "7"});
        return a;
    }
    static std::vector<std::string> floor(const char* mode, const std::string& size) {
        return {FN_FLOOR_BINARY, mode, size};
    }

  private:
    fs::path scratch_;
    std::atomic<int> runs_ = 0;
};

constexpr const char* kFirstFrame = "window: first frame";

// When CPU figures start, in seconds after the first frame: a level's autoplay takes a moment to get
// going (the runner starts to run after two seconds), and a level left untouched may fill up for a
// while (level 1 says its number first, then its sky fills with balloons for about ten).
constexpr double kPlaySettle = 2.5, kFloorSettle = 1, kStillSettle = 10;
// A scene left untouched that takes less than kIdle of a core from kIdleFrom to kIdleTo is idle.
constexpr double kIdle = 0.02, kIdleFrom = 2, kIdleTo = 5;

// A program's share of a core over spans of its run, timed from its first frame.
class CpuWatch {
  public:
    explicit CpuWatch(const std::vector<std::string>& args)
        : p_(args), shown_(p_.waitFor(kFirstFrame, 30) >= 0), firstFrame_(Clock::now()) {}
    // False when its window never showed.
    bool shown() const { return shown_; }
    // The share from `at` seconds after the first frame, for `seconds` (or until it ends).
    double span(double at, double seconds) {
        const double wait = at - bench::secondsSince(firstFrame_);
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        const double cpu0 = p_.cpuSeconds();
        const auto t0 = Clock::now();
        double cpu1 = cpu0;
        while (bench::secondsSince(t0) < seconds && p_.running()) {
            cpu1 = p_.cpuSeconds();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return (cpu1 - cpu0) / std::max(1e-3, bench::secondsSince(t0));
    }

  private:
    Program p_;
    bool shown_;
    Clock::time_point firstFrame_;
};

// One span from `settle` seconds after the first frame; -1 when the window never showed.
double cpuShare(const std::vector<std::string>& args, double settle, double span) {
    CpuWatch w(args);
    return w.shown() ? w.span(settle, span) : -1;
}

// Left untouched: idle, or the median of three spans once it has filled up.
double untouchedShare(const std::vector<std::string>& args, double span) {
    CpuWatch w(args);
    if (!w.shown()) return -1;
    const double early = w.span(kIdleFrom, kIdleTo - kIdleFrom);
    if (early < kIdle) return early;
    std::vector<double> spans;
    for (int i = 0; i < 3; ++i)
        spans.push_back(w.span(kStillSettle + i * span, span));
    return median(spans);
}

double firstFrame(const std::vector<std::string>& args) { return Program(args).waitFor(kFirstFrame, 30); }

// Calls job(i) for each i below `count`, `jobs` at a time.
template <class Job> void inParallel(std::size_t count, int jobs, Job job) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back([&] {
            for (std::size_t i; (i = next++) < count;)
                job(i);
        });
    for (auto& t : threads)
        t.join();
}

// Runs each scene at each size past its first frame, long enough for the pictures it rasterises
// then to reach the picture cache, so that no later run pays for a first start.
void fillPictureCache(const Options& o, const std::vector<std::string>& scenes,
                      const std::vector<std::string>& sizes, Commands& cmd) {
    inParallel(scenes.size() * sizes.size(), o.jobs, [&](std::size_t i) {
        Program p(cmd.game(scenes[i % scenes.size()], sizes[i / scenes.size()], false));
        if (p.waitFor(kFirstFrame, 30) >= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    });
}

// A figure, its ratio to the floor's and a mark where that is above the bar.
std::string cell(double value, double floor, double bar, const char* format = "%9.1f") {
    char text[64];
    if (value < 0 || floor <= 0) {
        std::snprintf(text, sizeof text, "%9s %7s %4s", "failed", "", "");
        return text;
    }
    const int n = std::snprintf(text, sizeof text, format, value);
    std::snprintf(text + n, sizeof text - std::size_t(n), " %6.2fx %4s", value / floor,
                  value / floor > bar ? "over" : "");
    return text;
}

void cpuFigures(const Options& o, const std::vector<std::string>& scenes, Commands& cmd) {
    const bool play = o.figures.count("play"), still = o.figures.count("still");
    if (!play && !still) return;
    for (const std::string& size : o.sizes) {
        // Rounds of every figure, so that a change in the machine's load falls on all of them; a
        // scene left untouched has its spans in one run, in the first round.
        std::vector<double> floor;
        std::map<std::string, std::vector<double>> inPlay, untouched;
        for (int r = 0; r < o.runs; ++r) {
            floor.push_back(cpuShare(Commands::floor("paint", size), kFloorSettle, o.seconds));
            for (const std::string& s : scenes) {
                if (play && s != "menu")
                    inPlay[s].push_back(cpuShare(cmd.game(s, size, true), kPlaySettle, o.seconds));
                if (still && r == 0)
                    untouched[s].push_back(untouchedShare(cmd.game(s, size, false), o.seconds));
            }
        }
        const double f = median(floor) * 100;
        std::printf("\n%s, %% of a core (floor: one window-sized picture at 60 fps, %.1f%%; bar %.1fx)\n",
                    size.c_str(), f, kCpuBar);
        std::printf("%-10s %9s %7s %4s %9s %7s\n", "scene", "in play", "ratio", "", "untouched", "ratio");
        for (const std::string& s : scenes) {
            const std::string p = play && s != "menu" ? cell(median(inPlay[s]) * 100, f, kCpuBar)
                                                      : std::string(8, ' ') + "-" + std::string(13, ' ');
            const std::string u =
                still ? cell(median(untouched[s]) * 100, f, kCpuBar) : std::string(8, ' ') + "-";
            std::printf("%-10s %s %s\n", sceneName(s).c_str(), p.c_str(), u.c_str());
        }
    }
}

void firstFrameFigures(const Options& o, const std::vector<std::string>& scenes, Commands& cmd,
                       const fs::path& scratch, const fs::path& warmCache) {
    std::vector<std::string> chosen;
    for (const auto& s : kFirstFrameScenes)
        if (std::find(scenes.begin(), scenes.end(), s) != scenes.end()) chosen.push_back(s);
    if (!o.figures.count("first") || chosen.empty()) return;
    const std::string& size = o.sizes.front();
    std::vector<double> floor;
    std::map<std::string, std::vector<double>> cold, never, warm;
    // A first start finds an empty picture cache; the GL driver's own cache of compiled shaders
    // (Mesa's lives in the same cache folder) is kept apart and warm, as after any other program on
    // the same driver, except in a first start ever.
    const std::string shaders = warmCache.string(); // Mesa's folder is made in it
    for (int r = 0; r < o.runs; ++r) {
        floor.push_back(firstFrame(Commands::floor("idle", size)));
        for (const auto& s : chosen) {
            const fs::path empty = scratch / ("cold-cache-" + std::to_string(r) + "-" + s);
            setenv("XDG_CACHE_HOME", empty.c_str(), 1);
            never[s].push_back(firstFrame(cmd.game(s, size, false)));
            fs::remove_all(empty);
            setenv("MESA_SHADER_CACHE_DIR", shaders.c_str(), 1);
            cold[s].push_back(firstFrame(cmd.game(s, size, false)));
            unsetenv("MESA_SHADER_CACHE_DIR");
            fs::remove_all(empty);
            setenv("XDG_CACHE_HOME", warmCache.c_str(), 1);
            warm[s].push_back(firstFrame(cmd.game(s, size, false)));
        }
    }
    const double f = median(floor) * 1000;
    std::printf("\nfirst frame at %s, ms from the start (floor: an empty window, %.0f ms)\n", size.c_str(),
                f);
    std::printf("%-10s %9s %7s %4s %9s %7s %4s %9s %7s\n", "scene", "1st start", "ratio", "", "later",
                "ratio", "", "1st ever", "ratio");
    for (const auto& s : chosen)
        std::printf("%-10s %s %s %s\n", sceneName(s).c_str(),
                    cell(median(cold[s]) * 1000, f, kColdBar, "%9.0f").c_str(),
                    cell(median(warm[s]) * 1000, f, kWarmBar, "%9.0f").c_str(),
                    cell(median(never[s]) * 1000, f, kColdBar, "%9.0f").c_str());
    std::printf("%-10s %9s %6.2fx %4s %9s %6.2fx\n", "bar", "", kColdBar, "", "", kWarmBar);
    std::printf("(1st start: an empty picture cache; 1st ever: the GL driver's shader cache empty too)\n");
}

struct Memory {
    double anon = -1, resident = -1; // MB, peak
    int exitCode = 0;
};

// The peak memory of a run: an autoplay to its end, else `seconds` after the first frame.
Memory peakMemory(const std::vector<std::string>& args, double seconds) {
    Memory m;
    Program p(args);
    if (p.waitFor(kFirstFrame, 30) < 0) return m;
    const auto t0 = Clock::now();
    while (p.running() && bench::secondsSince(t0) < seconds) {
        m.anon = std::max(m.anon, p.statusMegabytes("RssAnon"));
        m.resident = std::max(m.resident, p.statusMegabytes("VmHWM")); // the kernel's own peak
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    p.stop();
    m.exitCode = p.exitCode();
    return m;
}

void memoryFigures(const Options& o, const std::vector<std::string>& scenes, Commands& cmd) {
    if (!o.figures.count("memory")) return;
    const std::string& size = o.sizes.front();
    const Memory empty = peakMemory(Commands::floor("idle", size), 2);
    std::vector<Memory> peaks(scenes.size());
    inParallel(scenes.size(), o.jobs, [&](std::size_t i) {
        const bool autoplay = scenes[i] != "menu";
        peaks[i] = peakMemory(cmd.game(scenes[i], size, autoplay), autoplay ? 600 : 5);
        if (!autoplay) peaks[i].exitCode = 0; // stopped, as it was meant to be
    });
    std::printf("\nmemory at %s above an empty window's (%.0f MB anonymous, %.0f MB resident), peak over\n"
                "the whole autoplay (the menu: 5 s left untouched), MB; bar %.0f MB anonymous\n",
                size.c_str(), empty.anon, empty.resident, kMemoryBar);
    std::printf("%-10s %9s %9s\n", "scene", "anonymous", "resident");
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const Memory& m = peaks[i];
        std::printf("%-10s", sceneName(scenes[i]).c_str());
        if (m.anon < 0)
            std::printf(" %9s\n", "failed");
        else
            std::printf(" %9.1f %9.1f %4s%s\n", m.anon - empty.anon, m.resident - empty.resident,
                        m.anon - empty.anon > kMemoryBar ? "over" : "",
                        m.exitCode ? "  (its autoplay did not win)" : "");
    }
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        usage();
        return 2;
    }
    const auto started = Clock::now();
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each table as soon as it is measured, also through a pipe
    const std::vector<std::string> known = allScenes();
    std::vector<std::string> scenes = o.scenes.empty() ? known : o.scenes;
    for (const auto& s : scenes)
        if (std::find(known.begin(), known.end(), s) == known.end()) {
            std::fprintf(stderr, "window-bench: no scene \"%s\"\n", s.c_str());
            return 2;
        }
    bench::endProgramsOnSignal();
    bench::OwnDisplay display("1920x1080x24");
    if (!bench::OwnDisplay::present()) return 1;
    setenv("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);
    const fs::path scratch = fs::temp_directory_path() / ("fn-window-bench-" + std::to_string(getpid()));
    const fs::path warmCache = scratch / "cache";
    fs::create_directories(warmCache);
    setenv("XDG_CACHE_HOME", warmCache.c_str(), 1);
    Commands cmd(scratch);

    const bool cpu = o.figures.count("play") || o.figures.count("still");
    fillPictureCache(o, scenes, cpu ? o.sizes : std::vector<std::string>{o.sizes.front()}, cmd);
    firstFrameFigures(o, scenes, cmd, scratch, warmCache);
    cpuFigures(o, scenes, cmd);
    memoryFigures(o, scenes, cmd);
    fs::remove_all(scratch);
    const int seconds = int(bench::secondsSince(started));
    std::printf("\nthe whole run: %d min %02d s\n", seconds / 60, seconds % 60);
    return 0;
}

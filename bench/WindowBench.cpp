// window-bench: the game in a real window next to the least the same renderer costs (window-floor):
// the time to the first frame, the CPU of the menu left alone, the CPU of each built level in play
// (its autoplay) and the memory of each above an empty window. With no display it starts its own
// Xvfb. Figures on a shared machine vary from run to run, the medians less; run it on a quiet one.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// A program started with its standard error read line by line.
class Child {
  public:
    explicit Child(const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        started_ = Clock::now();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 2);
            const int null = ::open("/dev/null", O_WRONLY);
            dup2(null, 1);
            close(fds[0]);
            std::vector<char*> argv;
            for (const auto& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        err_ = fds[0];
    }
    ~Child() { stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Seconds from the start to the first line holding `text`; negative when it never came.
    double waitFor(const std::string& text, double timeout) {
        std::string line;
        while (secondsSince(started_) < timeout) {
            pollfd p{err_, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            char c;
            const ssize_t n = read(err_, &c, 1);
            if (n <= 0) return -1;
            if (c != '\n') {
                line += c;
                continue;
            }
            if (line.find(text) != std::string::npos) {
                const double at = secondsSince(started_);
                drainer_ = std::thread([fd = err_] {
                    char buf[4096];
                    while (read(fd, buf, sizeof buf) > 0) {
                    }
                });
                return at;
            }
            line.clear();
        }
        return -1;
    }
    bool running() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
    // User and system seconds of all its threads so far.
    double cpuSeconds() const {
        std::ifstream f("/proc/" + std::to_string(pid_) + "/stat");
        std::string s((std::istreambuf_iterator<char>(f)), {});
        const auto close = s.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream in(s.substr(close + 2));
        std::string field;
        double utime = 0, stime = 0;
        for (int i = 3; i <= 15 && in >> field; ++i)
            if (i == 14)
                utime = std::stod(field);
            else if (i == 15)
                stime = std::stod(field);
        return (utime + stime) / double(sysconf(_SC_CLK_TCK));
    }
    double rssMegabytes() const {
        std::ifstream f("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(f, line);)
            if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
        return 0;
    }
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        if (drainer_.joinable()) drainer_.join();
        if (err_ >= 0) close(err_);
        err_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int err_ = -1;
    Clock::time_point started_;
    std::thread drainer_;
};

struct Load {
    double firstFrame = -1; // seconds
    double cpu = 0;         // share of one core
    double rss = 0;         // MB
};

// Runs a program until its first frame, lets it settle, and measures its CPU for a while.
Load measure(const std::vector<std::string>& args, double settle, double span) {
    Load l;
    Child c(args);
    l.firstFrame = c.waitFor("window: first frame", 30);
    if (l.firstFrame < 0) return l;
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const double cpu0 = c.cpuSeconds();
    const auto t0 = Clock::now();
    double cpu1 = cpu0;
    while (secondsSince(t0) < span && c.running()) {
        cpu1 = c.cpuSeconds();
        l.rss = std::max(l.rss, c.rssMegabytes());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    l.cpu = (cpu1 - cpu0) / std::max(1e-3, secondsSince(t0));
    return l;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// An X display of its own when there is none: Xvfb on a free display number.
class OwnDisplay {
  public:
    OwnDisplay() {
        if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
        for (int n = 90; n < 140; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            const std::string name = ":" + std::to_string(n);
            pid_ = fork();
            if (pid_ == 0) {
                const int null = ::open("/dev/null", O_WRONLY);
                dup2(null, 1), dup2(null, 2);
                execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                       nullptr);
                _exit(127);
            }
            for (int i = 0; i < 100 && !fs::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!fs::exists(socket)) break;
            setenv("DISPLAY", name.c_str(), 1);
            std::printf("display: started Xvfb on %s\n", name.c_str());
            return;
        }
        std::fprintf(stderr, "window-bench: no display, and Xvfb did not start\n");
    }
    ~OwnDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

  private:
    pid_t pid_ = -1;
};

std::vector<std::string> builtLevels() {
    std::vector<int> numbers;
    for (const auto& e : fs::directory_iterator(std::string(FN_SOURCE_DIR) + "/assets/scenes")) {
        const std::string stem = e.path().stem().string();
        if (!stem.empty() && std::all_of(stem.begin(), stem.end(), ::isdigit))
            numbers.push_back(std::stoi(stem));
    }
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> out;
    for (int n : numbers)
        out.push_back(std::to_string(n));
    return out;
}

void row(const char* what, double game, double floor, const std::string& bar) {
    std::printf("%-34s %9.1f %9.1f %7.2f   %s\n", what, game, floor, floor > 0 ? game / floor : 0.0,
                bar.c_str());
}

// The median of a figure measured `runs` times.
template <class Measure> Load medianOf(int runs, Measure measureOnce) {
    std::vector<Load> all;
    for (int i = 0; i < runs; ++i)
        all.push_back(measureOnce());
    std::sort(all.begin(), all.end(), [](const Load& a, const Load& b) { return a.cpu < b.cpu; });
    return all[all.size() / 2];
}

} // namespace

// window-bench [RUNS [LEVEL...]]: RUNS first frames (5), the CPU figures the median of up to three
// runs each; only the levels named, when some are.
int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int cpuRuns = std::min(runs, 3);
    std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
    OwnDisplay display;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return 1;
    setenv("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);
    const fs::path scratch = fs::temp_directory_path() / ("fn-window-bench-" + std::to_string(getpid()));
    fs::create_directories(scratch / "cache");
    const std::string prefs = (scratch / "prefs.json").string();
    const std::string game = FN_GAME_BINARY, floor = FN_FLOOR_BINARY;
    auto gameArgs = [&](std::vector<std::string> extra) {
        std::vector<std::string> a{game, "--prefs", prefs, "--lang", "tr", "--window", "1280x720"};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    };

    // The first frame of a first start (an empty picture cache), then of later starts.
    setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
    const double cold = measure(gameArgs({"--scene", "menu"}), 0, 0).firstFrame;
    std::vector<double> gameFirst, floorFirst;
    for (int i = 0; i < runs; ++i) {
        floorFirst.push_back(measure({floor, "idle"}, 0, 0).firstFrame);
        gameFirst.push_back(measure(gameArgs({"--scene", "menu"}), 0, 0).firstFrame);
    }
    const Load floorIdle = measure({floor, "idle"}, 1, 5);
    const Load floorPaint = medianOf(cpuRuns, [&] { return measure({floor, "paint"}, 1, 5); });
    const Load menu = measure(gameArgs({"--scene", "menu"}), 2, 5);

    std::printf("\n%-34s %9s %9s %7s   %s\n", "1280x720, software GL", "game", "floor", "ratio", "bar");
    const double floorMs = median(floorFirst) * 1000;
    row("first frame, ms", median(gameFirst) * 1000, floorMs,
        "at most " + std::to_string(int(floorMs * 1.5 + 20)) + " ms (1.5x floor + 20)");
    row("first frame, first start, ms", cold * 1000, floorMs, "(empty picture cache)");
    row("menu left alone, % of a core", menu.cpu * 100, floorIdle.cpu * 100, "at most 3%");
    const std::string levelBar = "at most " + std::to_string(int(floorPaint.cpu * 160)) + "% (1.6x floor)";
    std::vector<std::pair<std::string, Load>> levels;
    for (const std::string& n : builtLevels()) {
        if (!only.empty() && std::find(only.begin(), only.end(), n) == only.end()) continue;
        const Load l = medianOf(cpuRuns, [&] {
            return measure(gameArgs({"--scene", n, "--autoplay", "--seed", "7"}), 2, 5);
        });
        levels.push_back({n, l});
        row(("level " + n + " in play, % of a core").c_str(), l.cpu * 100, floorPaint.cpu * 100, levelBar);
    }
    std::printf("\nmemory above an empty window (%.0f MB): menu %.0f MB", floorIdle.rss,
                menu.rss - floorIdle.rss);
    for (const auto& [n, l] : levels)
        std::printf(", level %s %.0f MB", n.c_str(), l.rss - floorIdle.rss);
    std::printf("\n");
    fs::remove_all(scratch);
    return 0;
}

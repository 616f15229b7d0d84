#pragma once
// The programs a window benchmark starts: one run of a program, watched from outside through its
// standard error and /proc, and an X display of its own when there is none.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t);

// An interrupted benchmark (Ctrl-C, SIGTERM, SIGHUP) ends the programs it started, its display among
// them, before it goes.
void endProgramsOnSignal();

// A program started with its standard error read line by line (its standard output dropped).
class Program {
  public:
    explicit Program(const std::vector<std::string>& args);
    ~Program() { stop(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Seconds from the start to the first line holding `text`; negative when it never came or the
    // program ended first. Later lines are read and dropped.
    double waitFor(const std::string& text, double timeout);
    // False once it has ended; exitCode() then tells how (-1 when killed by a signal).
    bool running();
    int exitCode() const { return exitCode_; }
    // User and system seconds of all its threads so far.
    double cpuSeconds() const;
    // A line of /proc/PID/status ("RssAnon", "VmHWM"), in MB; 0 once ended.
    double statusMegabytes(const char* field) const;
    // Ends it (SIGTERM) unless it ended by itself.
    void stop();

  private:
    void reap(int options);

    pid_t pid_ = -1;
    bool ended_ = false;
    int exitCode_ = -1;
    int err_ = -1;
    Clock::time_point started_;
    std::thread drainer_;
};

// Xvfb on a free display number, with a screen of `screen` ("1920x1080x24"), when neither DISPLAY
// nor WAYLAND_DISPLAY is set; DISPLAY names it while this lives.
class OwnDisplay {
  public:
    explicit OwnDisplay(const char* screen);
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    // A display is there to open windows on.
    static bool present();

  private:
    pid_t pid_ = -1;
};

} // namespace bench

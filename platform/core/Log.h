#pragma once
#include "platform/core/RecentLines.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// The diagnostic log: standard error, an optional file, and the latest lines where a test or tool
// keeps them.
class Log {
  public:
    ~Log();
    bool openFile(const std::string& path); // false, with a line, when the file cannot be written
    void setEcho(bool toStderr) { echo_ = toStderr; }
    void line(const std::string& text);
    // The latest lines, from keepLines() on; a run of the game keeps none.
    void keepLines() { lines_.keep(); }
    const std::vector<std::string>& lines() const { return lines_.all(); }
    bool contains(const std::string& part) const;

  private:
    std::mutex mutex_; // lines come from the threads that load a start's scene and pictures too
    std::FILE* file_ = nullptr;
    bool echo_ = true;
    RecentLines lines_;
};

} // namespace eng

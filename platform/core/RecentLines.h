#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace eng {

// The latest lines of a log, kept in memory for tests and tools. Once full the older half goes, so a
// long run in a window does not grow without end.
class RecentLines {
  public:
    static constexpr std::size_t kKeep = 20000;
    void push(std::string line) {
        if (lines_.size() >= kKeep) lines_.erase(lines_.begin(), lines_.begin() + kKeep / 2);
        lines_.push_back(std::move(line));
    }
    const std::vector<std::string>& all() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

} // namespace eng

#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

// The latest lines of a log, kept in memory only where a test or tool asks (keep()). Once full the
// older half goes, so a long run does not grow without end.
class RecentLines {
  public:
    static constexpr std::size_t kKeep = 20000;
    void keep() { keeping_ = true; }
    void push(std::string line) {
        if (!keeping_) return;
        if (lines_.size() >= kKeep) lines_.erase(lines_.begin(), lines_.begin() + kKeep / 2);
        lines_.push_back(std::move(line));
    }
    // Reading lines never kept is a mistake of the reader, never an empty log.
    const std::vector<std::string>& all() const {
        if (!keeping_) throw std::logic_error("the latest lines of a log are read, but it keeps none");
        return lines_;
    }

  private:
    std::vector<std::string> lines_;
    bool keeping_ = false;
};

} // namespace eng

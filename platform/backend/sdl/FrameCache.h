#pragma once
#include <cstdint>
#include <functional>
#include <map>

namespace eng {

// Values by key that remember the frame they were last used in, so that what a scene stopped drawing
// is freed after a while and what it still draws costs one look-up.
template <class Key, class Value> class FrameCache {
  public:
    using Free = std::function<void(Value&)>;
    FrameCache(std::uint64_t keepFrames, Free free) : keep_(keepFrames), free_(std::move(free)) {}
    ~FrameCache() { clear(); }
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    // The value for the key, made by `make` on a miss.
    template <class Make> Value& get(const Key& key, Make&& make) {
        auto it = entries_.find(key);
        if (it == entries_.end()) it = entries_.emplace(key, Entry{make(), frame_}).first;
        it->second.used = frame_;
        return it->second.value;
    }

    // Marks the key's value used in this frame; false when there is none.
    bool keep(const Key& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return false;
        it->second.used = frame_;
        return true;
    }

    // Ends a frame: frees what went unused for longer than the keep time.
    void endFrame() {
        ++frame_;
        for (auto it = entries_.begin(); it != entries_.end();)
            if (frame_ - it->second.used > keep_) {
                free_(it->second.value);
                it = entries_.erase(it);
            } else {
                ++it;
            }
    }

    void clear() {
        for (auto& [key, e] : entries_)
            free_(e.value);
        entries_.clear();
    }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        Value value;
        std::uint64_t used;
    };
    std::uint64_t keep_;
    Free free_;
    std::uint64_t frame_ = 0;
    std::map<Key, Entry> entries_;
};

} // namespace eng

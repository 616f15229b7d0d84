#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

namespace eng {

// Values by key that remember the frame they were last used in, so that what a scene stopped drawing
// is freed after a while and what it still draws costs one look-up. Given a budget, what went unused
// longest is freed early while the values together cost more than it; what the frame just ended used
// always stays, so the next frame finds all of it again.
template <class Key, class Value> class FrameCache {
  public:
    using Free = std::function<void(Value&)>;
    using Cost = std::function<std::size_t(const Value&)>;
    FrameCache(std::uint64_t keepFrames, Free free) : keep_(keepFrames), free_(std::move(free)) {}
    ~FrameCache() { clear(); }
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    // Sets the budget, in the units of `cost`; call it while the cache is empty.
    void limit(std::size_t budget, Cost cost) {
        budget_ = budget;
        cost_ = std::move(cost);
    }

    // The value for the key, made by `make` on a miss.
    template <class Make> Value& get(const Key& key, Make&& make) {
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            Value v = make();
            const std::size_t cost = cost_ ? cost_(v) : 0;
            it = entries_.emplace(key, Entry{std::move(v), frame_, cost}).first;
            total_ += cost;
        }
        it->second.used = frame_;
        return it->second.value;
    }

    // The key's value, or null, leaving it as used as it was.
    const Value* find(const Key& key) const {
        const auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second.value;
    }

    // Marks the key's value used in this frame; false when there is none.
    bool keep(const Key& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return false;
        it->second.used = frame_;
        return true;
    }

    // Ends a frame: frees what went unused for longer than the keep time, then the longest unused
    // beyond the budget.
    void endFrame() {
        ++frame_;
        std::vector<typename Entries::iterator> idle; // unused by the frame just ended
        for (auto it = entries_.begin(); it != entries_.end();)
            if (frame_ - it->second.used > keep_) {
                it = erase(it);
            } else {
                if (it->second.used + 1 < frame_) idle.push_back(it);
                ++it;
            }
        if (total_ <= budget_) return;
        std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.used < b->second.used; });
        for (auto it : idle) {
            if (total_ <= budget_) break;
            erase(it);
        }
    }

    // Frees all that the frame just ended did not use.
    void forgetUnused() {
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it->second.used + 1 < frame_ ? erase(it) : std::next(it);
    }

    void clear() {
        for (auto& [key, e] : entries_)
            free_(e.value);
        entries_.clear();
        total_ = 0;
    }
    std::size_t size() const { return entries_.size(); }
    // What the values kept cost together, in the units of the cost function.
    std::size_t cost() const { return total_; }

  private:
    struct Entry {
        Value value;
        std::uint64_t used;
        std::size_t cost;
    };
    using Entries = std::map<Key, Entry>;
    typename Entries::iterator erase(typename Entries::iterator it) {
        free_(it->second.value);
        total_ -= it->second.cost;
        return entries_.erase(it);
    }

    std::uint64_t keep_;
    Free free_;
    std::size_t budget_ = std::numeric_limits<std::size_t>::max();
    Cost cost_;
    std::size_t total_ = 0;
    std::uint64_t frame_ = 0;
    Entries entries_;
};

} // namespace eng

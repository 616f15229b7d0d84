#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Component;
class SceneObject;

// Timed routines on the game clock, each owned by a component.
class Routines {
  public:
    void start(Component& owner, double due, std::function<void()> fn);
    // Runs the routines due at `now`, in the order they fall due (ties: the order they were started).
    // Routines started while these run wait for a later frame.
    void runDue(double now);
    // Drops those owned by components of `obj` and its descendants.
    void dropBelow(const SceneObject& obj);
    void clear() { list_.clear(); }
    std::size_t pending() const { return list_.size(); }
    // The game time the earliest routine falls due; infinity with none.
    double nextDue() const;

  private:
    struct Routine {
        Component* owner;
        double due;
        std::uint64_t seq;
        std::function<void()> fn;
    };
    std::vector<Routine> list_;
    std::uint64_t seq_ = 0;
    std::vector<Routine>* dropped_ = nullptr; // the batch now running
};

} // namespace eng

/*
 * Keeps timed callbacks in an unsorted list and runs those that have come due. runDue moves its
 * batch out of the list before calling anything, so callbacks may start new routines. While the
 * batch runs, dropBelow reaches it through a shared pointer and can cancel what has not run yet.
 */
#include "platform/core/Routines.h"

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <limits>

namespace eng {

void Routines::start(Component& owner, double due, std::function<void()> fn) {
    list_.push_back({&owner, due, seq_++, std::move(fn)});
}

double Routines::nextDue() const {
    double next = std::numeric_limits<double>::infinity();
    for (const Routine& r : list_)
        next = std::min(next, r.due);
    return next;
}

void Routines::runDue(double now) {
    std::vector<Routine> due;
    for (auto it = list_.begin(); it != list_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = list_.erase(it);
        } else {
            ++it;
        }
    }
    // Due times 2.0, 1.5, 2.0 with seq 3, 4, 5 run as 4, 3, 5.
    std::sort(due.begin(), due.end(), [](const Routine& a, const Routine& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    dropped_ = &due;
    for (std::size_t i = 0; i < due.size(); ++i) {
        // An earlier routine of this frame may have hidden or destroyed a later one's object.
        if (!due[i].fn) continue;
        // Moved to a local so that a callback hiding its own object cannot destroy the function
        // while it runs.
        auto fn = std::move(due[i].fn);
        due[i].fn = nullptr;
        fn();
    }
    dropped_ = nullptr;
}

void Routines::dropBelow(const SceneObject& obj) {
    auto below = [&](const Component* c) {
        for (const SceneObject* o = &c->object(); o; o = o->parent())
            if (o == &obj) return true;
        return false;
    };
    std::erase_if(list_, [&](const Routine& r) { return below(r.owner); });
    if (dropped_)
        for (auto& r : *dropped_)
            if (r.fn && below(r.owner)) r.fn = nullptr;
}

} // namespace eng

#pragma once
#include "core/Refs.h"

namespace eng {

class Component;

// Plays one clip on an object: advances on the game clock, applies the tracks, fires the events
// that the play position passes.
class ClipPlayback {
public:
    void play(const ClipRef& clip);
    void stop();
    // Advances by dt seconds and applies the pose to `owner`'s object; returns true when a
    // non-looping clip reached its end in this step.
    bool advance(Component& owner, float dt);
    bool playing() const { return playing_; }
    const ClipRef& clip() const { return clip_; }
    float time() const { return time_; }
    void setTime(float t) { time_ = t; }

private:
    ClipRef clip_;
    float time_ = 0;
    bool playing_ = false;
};

} // namespace eng

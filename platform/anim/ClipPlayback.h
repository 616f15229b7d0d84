#pragma once
#include "platform/core/Refs.h"

#include <memory>
#include <string>

namespace eng {

class Component;
class SceneObject;

// Plays one clip on an object: advances on the game clock, applies the tracks, fires the events
// that the play position passes.
class ClipPlayback {
  public:
    ClipPlayback() = default;
    ClipPlayback(const ClipPlayback&) = delete;
    ClipPlayback& operator=(const ClipPlayback&) = delete;

    // Starts `clip` at `from` seconds; events at that position fire on the first step. An empty
    // reference stops.
    void play(const ClipRef& clip, float from = 0);
    // The pose stays as it is; the position goes back to the start.
    void stop();
    // Advances by dt seconds, applies the pose to `owner`'s object (or the children the tracks
    // name), then fires the events passed, in time order. Returns true when a non-looping clip
    // reached its end in this step. Returns false as well when an event interrupted the step
    // (stopped, restarted or replaced the clip, or did away with `owner`): the caller then touches
    // nothing more of itself.
    bool advance(Component& owner, float dt);
    bool playing() const { return playing_; }
    const ClipRef& clip() const { return clip_; }
    float time() const { return time_; }
    // Moves the play position (kept inside the clip; a loop wraps); events at the new position fire
    // on the next step.
    void setTime(float t);

  private:
    struct Step;
    // Both return false when the step was interrupted.
    bool applyPose(Component& owner, const Clip& clip, float t, const Step& step);
    bool fire(Component& owner, const Clip& clip, float from, float to, bool fromIncluded, const Step& step);
    // A fault of the owner about the clip, logged once.
    void faultOnce(Component& owner, const Clip& clip, const std::string& what);

    ClipRef clip_;
    float time_ = 0;
    bool playing_ = false;
    bool fresh_ = false; // events at time_ itself are still due
    // Bumped by play, stop and setTime; shared so a step can tell whether an event outlived it.
    std::shared_ptr<unsigned> run_ = std::make_shared<unsigned>(0);
};

} // namespace eng

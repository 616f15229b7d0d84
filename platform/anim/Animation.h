#pragma once
#include "platform/anim/ClipPlayback.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <string>
#include <vector>

namespace eng {

// A clip player: named clips, a default clip, automatic playing on start. One clip plays at a time;
// a non-looping clip that reaches its end keeps its last pose and stops playing. A disabled player
// stands still. Clips advance in the late step, after the frame's per-frame steps and timed
// routines, so a clip played from either starts in that same frame whatever the component order.
class Animation : public Component {
  public:
    std::vector<ClipRef> clips;
    std::string defaultClip;        // name; empty: the first clip
    bool playAutomatically = false; // play the default clip at start (and whenever set later)

    static void describe(TypeBuilder<Animation>& t) {
        t.field("clips", &Animation::clips)
            .field("defaultClip", &Animation::defaultClip)
            .field("playAutomatically", &Animation::playAutomatically)
            .op("play", &Animation::playDefault)
            .op("stop", &Animation::stop);
    }
    void start() override;
    void lateUpdate() override;
    bool stepsBySelf() const override { return isPlaying() || (playAutomatically && !autoSeen_); }

    // Plays from the start, or from the position set for that clip while it was not playing.
    // False (and a log line) for a clip it does not hold.
    bool play(const std::string& clipName);
    void playDefault();
    void stop();
    bool isPlaying() const;
    bool isPlaying(const std::string& clipName) const;
    // The name of the clip playing or last played; empty if none.
    std::string currentClip() const;
    float time() const; // play position of the current clip, seconds
    void setTime(float seconds);
    // The position of a named clip: moves it if that clip is current; in any case that clip's next
    // play starts there.
    void setTime(const std::string& clipName, float seconds);

  private:
    const ClipRef* find(const std::string& clipName) const;
    const ClipRef* defaultRef() const;
    void playRef(const ClipRef& ref);

    ClipPlayback playback_;
    bool autoSeen_ = false; // playAutomatically as the last step saw it
    std::string startName_; // a clip whose next play starts at startAt_
    float startAt_ = 0;
};

} // namespace eng

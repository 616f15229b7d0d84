#pragma once
#include "ClipPlayback.h"
#include "core/Component.h"
#include "core/Registry.h"

#include <string>
#include <vector>

namespace eng {

// A clip player: named clips, a default clip, automatic playing on start.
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
    void update() override;

    bool play(const std::string& clipName); // false (and a log line) for a clip it does not hold
    void playDefault();
    void stop();
    bool isPlaying() const;
    bool isPlaying(const std::string& clipName) const;
    float time() const;          // play position, seconds
    void setTime(float seconds);

private:
    ClipPlayback playback_;
};

} // namespace eng

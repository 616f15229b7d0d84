#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {

// Plays sounds for its object: its own clip (restarted by play) and one-shots that overlap.
class AudioPlayer : public Component {
  public:
    SoundRef clip;           // its own clip
    float volume = 1;        // 0..1
    bool playOnLoad = false; // start its own clip when the object is first shown

    static void describe(TypeBuilder<AudioPlayer>& t) {
        t.field("clip", &AudioPlayer::clip)
            .field("volume", &AudioPlayer::volume)
            .field("playOnLoad", &AudioPlayer::playOnLoad)
            .op("play", &AudioPlayer::play)
            .op("stop", &AudioPlayer::stop);
    }
    ~AudioPlayer() override;
    void onLoad() override;

    void playOneShot(const SoundRef& sound, float volumeScale = 1);
    void play(); // restarts its own clip
    void stop();
    bool isPlaying() const;
};

} // namespace eng

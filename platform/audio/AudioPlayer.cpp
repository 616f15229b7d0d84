/*
 * Hands a component's play and stop calls to the engine's Audio, which tells players apart by
 * their address, so a player must be forgotten before it is freed.
 */
#include "platform/audio/AudioPlayer.h"

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/core/EngineComponents.h"

namespace eng {

AudioPlayer::~AudioPlayer() {
    if (object().scene()) engine().audio().forget(*this);
}

void AudioPlayer::onLoad() {
    if (playOnLoad) play();
}

void AudioPlayer::playOneShot(const SoundRef& sound, float volumeScale) {
    if (sound.empty()) {
        fault("a sound clip is not set");
        return;
    }
    engine().audio().play(*this, sound, volumeScale, false);
}

void AudioPlayer::play() {
    // Having no clip of its own is allowed and passes silently, unlike an empty one-shot, which is
    // a fault.
    if (clip.empty()) return;
    engine().audio().play(*this, clip, 1, true);
}

void AudioPlayer::stop() { engine().audio().forget(*this); }

bool AudioPlayer::isPlaying() const { return engine().audio().isPlaying(*this); }

void registerAudioComponents(Registry& r) { FN_COMPONENT(r, AudioPlayer); }

} // namespace eng

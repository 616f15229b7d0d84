/*
 * Keeps account of which sounds are playing and queues work for the backend, without mixing
 * anything itself. play records a voice with its end time, writes the sound log and queues a
 * start; the backend then collects starts and stops through the take methods, which empty what
 * they return. Whether a sound still plays is worked out from the clip's length and the engine's
 * real time, so it needs no answer from an audio device.
 */
#include "platform/audio/Audio.h"

#include "platform/Engine.h"
#include "platform/audio/AudioPlayer.h"

#include <algorithm>

namespace eng {

Audio::~Audio() {
    if (logFile_) std::fclose(logFile_);
}

bool Audio::openSoundLog(const std::string& path) {
    if (logFile_) std::fclose(logFile_);
    logFile_ = std::fopen(path.c_str(), "w");
    if (!logFile_) engine_.log.line("audio: cannot write the sound log " + path);
    return logFile_ != nullptr;
}

void Audio::play(const AudioPlayer& player, const SoundRef& clip, float volumeScale, bool restart) {
    const double now = engine_.clock.realTime;
    // Only the player's own clip is replaced; its one-shots keep their voices.
    if (restart) std::erase_if(voices_, [&](const Voice& v) { return v.player == &player && v.own; });
    voices_.push_back({&player, restart, now + clip.length});
    // With a player volume of 0.5 and a scale of 0.8, the mix gets 0.4 and the log says 0.80.
    const float mixed = player.volume * volumeScale;
    SoundStart s{engine_.clock.frame, player.object().path(), clip.path, mixed, &player, restart};
    char vol[16];
    std::snprintf(vol, sizeof vol, "%.2f", volumeScale);
    std::string line = std::to_string(s.frame) + "\t" + s.objectPath + "\t" + s.clip + "\t" + vol;
    if (logFile_) {
        std::fprintf(logFile_, "%s\n", line.c_str());
        // Flushed line by line, so the log is up to date even if the program stops abruptly.
        std::fflush(logFile_);
    }
    logLines_.push(std::move(line));
    starts_.push_back(std::move(s));
}

bool Audio::isPlaying(const AudioPlayer& player) const {
    const double now = engine_.clock.realTime;
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.player == &player && v.endsAt > now; });
}

void Audio::forget(const AudioPlayer& player) {
    std::erase_if(voices_, [&](const Voice& v) { return v.player == &player; });
    // This also runs from the player's destructor, so the pointer only identifies a channel and
    // must not be followed.
    stopped_.push_back(&player);
}

std::vector<SoundStart> Audio::takeStarts() {
    // Finished voices are dropped here, once per collection; isPlaying checks the end time itself
    // and does not depend on it.
    std::erase_if(voices_, [&](const Voice& v) { return v.endsAt <= engine_.clock.realTime; });
    return std::move(starts_);
}

std::vector<const AudioPlayer*> Audio::takeStops() { return std::move(stopped_); }

void Audio::stopAll() {
    voices_.clear();
    stopAll_ = true;
}

bool Audio::takeStopAll() {
    const bool s = stopAll_;
    stopAll_ = false;
    return s;
}

} // namespace eng

#pragma once
#include "platform/core/RecentLines.h"
#include "platform/core/Refs.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace eng {

class Engine;
class AudioPlayer;

// A sound started this frame, for the backend to mix.
struct SoundStart {
    std::uint64_t frame = 0;
    std::string objectPath;              // the object whose audio player plays it
    std::string clip;                    // asset path
    float volume = 1;                    // 0..1: the player's volume times the scale
    const AudioPlayer* player = nullptr; // identifies the player's own channel for restarts
    bool restart = false;                // stop the player's own clip first (not a one-shot)
};

// What plays: one-shots overlap, a restart replaces the player's own clip. Keeps the sound log.
class Audio {
  public:
    explicit Audio(Engine& engine) : engine_(engine) {}
    ~Audio();
    // The sound log gives the volume scale the game asked for; the mix takes the player's volume too.
    void play(const AudioPlayer& player, const SoundRef& clip, float volumeScale, bool restart);
    bool isPlaying(const AudioPlayer& player) const;
    void forget(const AudioPlayer& player);      // the player is gone
    std::vector<SoundStart> takeStarts();        // the backend mixes these after each frame
    std::vector<const AudioPlayer*> takeStops(); // players stopped or gone: silence their channels
    void stopAll();                              // a new scene
    bool takeStopAll();                          // the backend silences everything once
    bool openSoundLog(const std::string& path);
    // The latest lines of the sound log, from keepSoundLog() on (tests and tools).
    void keepSoundLog() { logLines_.keep(); }
    const std::vector<std::string>& soundLog() const { return logLines_.all(); }

  private:
    struct Voice {
        const AudioPlayer* player;
        bool own;
        double endsAt; // real seconds
    };
    Engine& engine_;
    std::vector<Voice> voices_;
    std::vector<SoundStart> starts_;
    std::vector<const AudioPlayer*> stopped_;
    bool stopAll_ = false;
    RecentLines logLines_;
    std::FILE* logFile_ = nullptr;
};

} // namespace eng

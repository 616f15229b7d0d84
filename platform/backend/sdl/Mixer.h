#pragma once
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

class Engine;
class Audio;
class AudioPlayer;

// Plays the engine's sounds through SDL2_mixer: one-shots on free channels, a player's own clip on
// one channel that a restart replaces. With no sound device the game runs silent.
class Mixer {
  public:
    static constexpr int kRate = 48000;
    static constexpr int kBufferFrames = 512; // about 11 ms at 48 kHz
    static constexpr int kChannels = 32;

    explicit Mixer(Engine& engine) : engine_(engine) {}
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Opens the device once; false (with one "audio: ..." line) when there is none.
    bool open();
    bool isOpen() const { return open_; }
    // Applies what the frame asked of the engine's audio: stop all, stop players, start sounds.
    void play(Audio& audio);
    int playingChannels() const;

  private:
    Mix_Chunk* chunk(const std::string& path);
    void halt(int channel);

    Engine& engine_;
    bool tried_ = false, open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> failed_;
    std::vector<const AudioPlayer*> owner_; // the player that last started each channel
    std::map<const AudioPlayer*, int> own_; // each player's own-clip channel
};

} // namespace eng

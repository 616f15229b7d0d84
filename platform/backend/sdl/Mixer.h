#pragma once
#include "platform/backend/sdl/FrameCache.h"

#include <SDL_mixer.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

class Engine;
class Audio;
class AudioPlayer;

// Plays the engine's sounds through SDL2_mixer: one-shots on free channels, a player's own clip on
// one channel that a restart replaces. With no sound device the game runs silent. A clip is decoded
// when it is first played; past a budget of decoded samples, the clips played longest ago go once
// they are silent, and are decoded again in the frame that plays them next.
class Mixer {
  public:
    static constexpr int kRate = 48000;
    static constexpr int kBufferFrames = 512; // about 11 ms at 48 kHz
    static constexpr int kChannels = 32;
    static constexpr std::size_t kDecodedBudget = 1u << 20; // bytes of samples: some five seconds

    explicit Mixer(Engine& engine, std::size_t decodedBudget = kDecodedBudget);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Opens the device once; false (with one "audio: ..." line) when there is none.
    bool open();
    bool isOpen() const { return open_; }
    // Applies what the frame asked of the engine's audio: stop all, stop players, start sounds.
    void play(Audio& audio);
    int playingChannels() const;
    std::size_t decodedBytes() const { return chunks_.cost(); }

  private:
    Mix_Chunk* chunk(const std::string& path);
    void halt(int channel);

    Engine& engine_;
    bool tried_ = false, open_ = false;
    FrameCache<std::string, Mix_Chunk*> chunks_; // a frame: one call of play
    std::set<std::string> failed_;
    std::vector<const AudioPlayer*> owner_; // the player that last started each channel
    std::vector<std::string> clip_;         // the clip each channel last started
    std::map<const AudioPlayer*, int> own_; // each player's own-clip channel
};

} // namespace eng

/*
 * Turns a frame's audio requests into SDL_mixer calls. play takes the requests from Audio, fetches
 * each clip through the chunk cache and puts it on a channel. owner_ and clip_ record by channel
 * number who started what, while own_ leads from a player back to its channel. open comes first:
 * until it succeeds, play drops the requests and nothing sounds.
 */
#include "platform/backend/sdl/Mixer.h"

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/backend/sdl/AssetFile.h"

#include <algorithm>
#include <limits>

namespace eng {

Mixer::Mixer(Engine& engine, std::size_t decodedBudget)
    : engine_(engine), chunks_(std::numeric_limits<std::uint64_t>::max(), [](Mix_Chunk*& c) {
          // A clip that could not be decoded is held as null: it costs nothing and leaves nothing
          // to free.
          if (c) Mix_FreeChunk(c);
      }) {
    chunks_.limit(decodedBudget, [](Mix_Chunk* c) { return c ? std::size_t(c->alen) : 0; });
}

Mixer::~Mixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Clips are freed while SDL_mixer is still open; left to the member's own destructor they
    // would go after Mix_Quit.
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::open() {
    // A failure is remembered too, so later calls neither try the device again nor log again.
    if (tried_) return open_;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine_.log.line(std::string("audio: no sound device (") + SDL_GetError() + "); playing silent");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        engine_.log.line(std::string("audio: no sound device (") + Mix_GetError() + "); playing silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // play indexes both lists by channel, so they get their full size before open_ lets it past
    // its check.
    owner_.assign(kChannels, nullptr);
    clip_.assign(kChannels, "");
    open_ = true;
    return true;
}

Mix_Chunk* Mixer::chunk(const std::string& path) {
    return chunks_.get(path, [&] {
        Mix_Chunk* c = nullptr;
        if (SDL_RWops* file = openAsset(engine_.assets(), path)) c = Mix_LoadWAV_RW(file, 1);
        // failed_ outlives the cache entry, so a clip tried again later is still logged once.
        if (!c && failed_.insert(path).second)
            engine_.log.line("audio: cannot play " + path + " (" + Mix_GetError() + ")");
        return c;
    });
}

// Leaves own_ as it is; play checks owner_ before it trusts an entry there.
void Mixer::halt(int channel) {
    Mix_HaltChannel(channel);
    owner_[std::size_t(channel)] = nullptr;
}

void Mixer::play(Audio& audio) {
    // Stops are applied before starts, so a player stopped and started in one frame is heard.
    const bool stopAll = audio.takeStopAll();
    const auto stops = audio.takeStops();
    const auto starts = audio.takeStarts();
    if (!open_) return;
    if (stopAll) {
        Mix_HaltChannel(-1);
        std::fill(owner_.begin(), owner_.end(), nullptr);
        own_.clear();
    }
    for (const AudioPlayer* p : stops) {
        for (int ch = 0; ch < kChannels; ++ch)
            if (owner_[std::size_t(ch)] == p) halt(ch);
        own_.erase(p);
    }
    for (const SoundStart& s : starts) {
        Mix_Chunk* c = chunk(s.clip);
        if (!c) continue;
        // The remembered channel may have passed to another player: if A's channel 3 was given to
        // B, owner_[3] is B and A's restart leaves it playing.
        if (s.restart)
            if (auto it = own_.find(s.player);
                it != own_.end() && owner_[std::size_t(it->second)] == s.player)
                halt(it->second);
        int ch = Mix_GroupAvailable(-1);
        if (ch < 0) { // every channel busy: the oldest sound gives way
            ch = Mix_GroupOldest(-1);
            halt(ch);
        }
        // The volume goes on before the sound starts, so no loud first buffer slips out.
        Mix_Volume(ch, int(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
        if (Mix_PlayChannel(ch, c, 0) < 0) continue;
        owner_[std::size_t(ch)] = s.player;
        clip_[std::size_t(ch)] = s.clip;
        if (s.restart) own_[s.player] = ch;
    }
    // What still plays stays decoded.
    for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_Playing(ch)) chunk(clip_[std::size_t(ch)]);
    // Comes last, so that clips started or still sounding count as used in this frame;
    // Mix_FreeChunk would cut off a channel playing its chunk.
    chunks_.endFrame();
}

int Mixer::playingChannels() const { return open_ ? Mix_Playing(-1) : 0; }

} // namespace eng

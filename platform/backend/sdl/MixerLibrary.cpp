// SDL_mixer, opened when the mixer is first opened (after a window's first frame) rather than with
// the program: its codecs' libraries (module, MIDI and MP3 players among them) cost a start some 4
// ms before the first picture. The functions the backend calls forward to it; while it is not
// opened nothing was played, and where it cannot be opened the game plays silent.
#ifndef __EMSCRIPTEN__
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <atomic>
#include <string>

namespace {

std::atomic<void*> opened{nullptr};

void* library() {
    static void* const lib = [] {
        void* l = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!l) SDL_SetError("cannot load SDL_mixer (%s)", dlerror());
        opened = l;
        return l;
    }();
    return lib;
}

// The library's own function of this name, or null (with SDL's error set) when there is none.
template <class F> F* real(const char* name) {
    void* lib = library();
    auto* f = lib ? reinterpret_cast<F*>(dlsym(lib, name)) : nullptr;
    if (lib && !f) SDL_SetError("SDL_mixer has no %s", name);
    return f;
}

} // namespace

// Each forwards to the library's function; without it, what a mixer that cannot open answers.
#define FN_FORWARD(result, name, params, args, otherwise)                                                    \
    extern "C" result name params {                                                                          \
        auto* f = real<decltype(name)>(#name);                                                               \
        if (!f) return otherwise;                                                                            \
        return f args;                                                                                       \
    }

FN_FORWARD(int, Mix_Init, (int flags), (flags), 0)
FN_FORWARD(int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),
           (frequency, format, channels, chunksize), -1)
FN_FORWARD(int, Mix_AllocateChannels, (int channels), (channels), 0)
FN_FORWARD(Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)
FN_FORWARD(int, Mix_GroupAvailable, (int tag), (tag), -1)
FN_FORWARD(int, Mix_GroupOldest, (int tag), (tag), -1)
FN_FORWARD(int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
FN_FORWARD(int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops), -1)
FN_FORWARD(int, Mix_Playing, (int channel), (channel), 0)
FN_FORWARD(int, Mix_HaltChannel, (int channel), (channel), 0)
FN_FORWARD(void, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk), void())
FN_FORWARD(void, Mix_CloseAudio, (void), (), void())
FN_FORWARD(void, Mix_Quit, (void), (), void())
#undef FN_FORWARD

// Asked before anything is played (the scene check asks whether sounds can be decoded): a library
// not yet opened has opened no device.
extern "C" int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    if (!opened.load()) return 0;
    auto* f = real<decltype(Mix_QuerySpec)>("Mix_QuerySpec");
    return f ? f(frequency, format, channels) : 0;
}
#endif

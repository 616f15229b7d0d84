// window-frames OUTDIR FRAMES -- GAME-ARGS...: runs the game in a real window and, at each frame
// named (FRAMES: "1,30,120,400", counted from the first frame the game paints), writes what the
// window shows as OUTDIR/frame-NNNN.png. Two runs of one command give the same pictures: every run
// steps by a fixed 1/60 s (an autoplay does; a run with neither --autoplay nor --replay replays an
// empty recording, a level left untouched), starts from the same stored values (a fresh file, or a
// copy of the one --prefs names, which is never written) and hears nothing (SDL's dummy sound).
#include "app/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#ifdef FN_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int usage() {
    std::fputs("usage: window-frames [--back] OUTDIR FRAME[,FRAME...] -- GAME-ARGS...\n"
               "  writes OUTDIR/frame-NNNN.png at each frame named (the first painted frame is 1);\n"
               "  --back reads the window's back buffer instead of what the screen shows of it\n",
               stderr);
    return 2;
}

bool readFrames(const std::string& text, std::set<long>& frames) {
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string one = text.substr(at, comma - at);
        char* end = nullptr;
        const long n = std::strtol(one.c_str(), &end, 10);
        if (one.empty() || *end || n < 1 || n > 1000000) return false;
        frames.insert(n);
        at = comma + 1;
    }
    return !frames.empty();
}

bool hasOption(const std::vector<std::string>& args, const char* name) {
    return std::find(args.begin(), args.end(), name) != args.end();
}

// The value after `name`, or empty.
std::string optionValue(const std::vector<std::string>& args, const char* name) {
    const auto it = std::find(args.begin(), args.end(), name);
    return it != args.end() && it + 1 != args.end() ? *(it + 1) : std::string();
}

SDL_Window* gameWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// The window's buffer, as the renderer drew it.
SDL_Surface* readBackBuffer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (s && SDL_RenderReadPixels(renderer, nullptr, s->format->format, s->pixels, s->pitch) != 0)
        SDL_FreeSurface(s), s = nullptr;
    return s;
}

// What the screen shows of the window: a frame that shows only its changed areas copies those from
// the window's buffer, so this is where a missed area shows.
SDL_Surface* readShown(SDL_Window* window) {
#ifdef FN_HAVE_X11
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return readBackBuffer(window);
    Display* display = wm.info.x11.display;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display, wm.info.x11.window, &a)) return nullptr;
    XSync(display, False);
    XImage* image = XGetImage(display, wm.info.x11.window, 0, 0, unsigned(a.width), unsigned(a.height),
                              AllPlanes, ZPixmap);
    if (!image) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, a.width, a.height, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; s && y < a.height; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + std::ptrdiff_t(y) * s->pitch;
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            row[3 * x] = Uint8((p & image->red_mask) >> __builtin_ctzl(image->red_mask));
            row[3 * x + 1] = Uint8((p & image->green_mask) >> __builtin_ctzl(image->green_mask));
            row[3 * x + 2] = Uint8((p & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
        }
    }
    XDestroyImage(image);
    return s;
#else
    return readBackBuffer(window);
#endif
}

bool writeFrame(SDL_Window* window, bool back, const fs::path& file) {
    SDL_Surface* s = back ? readBackBuffer(window) : readShown(window);
    const bool saved = s && IMG_SavePNG(s, file.c_str()) == 0;
    if (!saved)
        std::fprintf(stderr, "window-frames: %s: %s\n", file.c_str(),
                     s ? IMG_GetError() : "cannot read the window");
    if (s) SDL_FreeSurface(s);
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool back = !args.empty() && args.front() == "--back";
    if (back) args.erase(args.begin());
    const auto dashes = std::find(args.begin(), args.end(), "--");
    std::set<long> frames;
    if (dashes == args.end() || dashes - args.begin() != 2 || !readFrames(args[1], frames)) return usage();
    const fs::path out = args[0];
    std::vector<std::string> game(dashes + 1, args.end());
    if (hasOption(game, "--frames") || hasOption(game, "--seconds") || hasOption(game, "--headless")) {
        std::fputs("window-frames: the run's length and window are its own; leave out --frames, --seconds "
                   "and --headless\n",
                   stderr);
        return 2;
    }
    std::error_code ec;
    fs::create_directories(out, ec);
    const fs::path scratch = fs::temp_directory_path() / ("fn-window-frames-" + std::to_string(getpid()));
    fs::create_directories(scratch, ec);
    if (!fs::is_directory(out) || !fs::is_directory(scratch)) {
        std::fprintf(stderr, "window-frames: cannot make %s\n", out.c_str());
        return 1;
    }

    // The same start every time.
    const fs::path prefs = scratch / "prefs.json";
    const std::string givenPrefs = optionValue(game, "--prefs");
    if (!givenPrefs.empty()) {
        if (!fs::copy_file(givenPrefs, prefs, ec) && fs::exists(givenPrefs)) {
            std::fprintf(stderr, "window-frames: cannot copy %s\n", givenPrefs.c_str());
            return 1;
        }
        *(std::find(game.begin(), game.end(), "--prefs") + 1) = prefs.string();
    } else {
        game.insert(game.end(), {"--prefs", prefs.string()});
    }
    if (!hasOption(game, "--autoplay") && !hasOption(game, "--replay") && !hasOption(game, "--record")) {
        const fs::path still = scratch / "untouched.jsonl";
        std::ofstream(still) << "{}\n";
        game.insert(game.end(), {"--replay", still.string()});
    }
    if (!hasOption(game, "--assets")) game.insert(game.end(), {"--assets", FN_SOURCE_DIR "/assets"});
    game.insert(game.end(), {"--frames", std::to_string(*frames.rbegin() + 1)});
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::vector<char*> gameArgv{argv[0]};
    for (auto& a : game)
        gameArgv.push_back(a.data());
    gameArgv.push_back(nullptr);
    fn::App app;
    int code = 1;
    if (app.setUp(int(gameArgv.size() - 1), gameArgv.data())) {
        SDL_Window* window = gameWindow();
        if (!window) std::fputs("window-frames: the game opened no window\n", stderr);
        long frame = 0;
        bool written = window != nullptr, ended = false;
        while (written && frame < *frames.rbegin() && !(ended = !app.step())) {
            ++frame;
            if (frames.count(frame)) {
                char name[32];
                std::snprintf(name, sizeof name, "frame-%04ld.png", frame);
                written = writeFrame(window, back, out / name);
            }
        }
        // A run stopped here is no verdict on it; one that ended by itself has its own.
        code = written ? 0 : 1;
        if (ended) {
            std::fprintf(stderr, "window-frames: the run ended after frame %ld; later frames not written\n",
                         frame);
            code = std::max(code, app.finish());
        }
    } else {
        code = app.exitCode() ? app.exitCode() : 1;
    }
    fs::remove_all(scratch, ec);
    return code;
}

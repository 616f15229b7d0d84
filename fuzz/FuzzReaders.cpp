#include "fuzz/FuzzReaders.h"

#include "app/games.h"
#include "platform/Engine.h"
#include "platform/core/AssetStore.h"
#include "platform/input/ReplayFile.h"
#include "platform/scene/SceneLoader.h"
#ifdef FN_HAVE_SDL
#include "platform/backend/sdl/RasterCache.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// An asset root of its own: the shipped assets, linked, with scenes/, templates/ and clips/ holding
// the input beside the shipped files.
struct Workspace {
    fs::path root;
    eng::Engine engine;
    Workspace() {
        root = fs::temp_directory_path() / ("fn-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        const fs::path shipped = fs::path(FN_SOURCE_DIR) / "assets";
        for (const auto& entry : fs::directory_iterator(shipped)) {
            const auto name = entry.path().filename();
            if (name == "scenes" || name == "templates" || name == "clips")
                fs::copy(entry.path(), root / name, fs::copy_options::recursive);
            else
                fs::create_directory_symlink(entry.path(), root / name), void();
        }
        engine.log.setEcho(false);
        fn::registerGame(engine.registry);
        engine.prefs.open("");
        engine.assets().setRoot(root.string());
    }
    ~Workspace() { fs::remove_all(root); }
    void write(const std::string& rel, const std::string& bytes) const {
        std::ofstream(root / rel, std::ios::binary | std::ios::trunc) << bytes;
    }
};

Workspace& workspace() {
    static Workspace w;
    return w;
}

void scene(const std::string& bytes) {
    auto& w = workspace();
    // The templates, clips and assets it may name stay as shipped: their caches are kept.
    w.write("scenes/fuzz.json", bytes);
    // A scene that loads also plays a few frames: its components' first steps read what it set.
    if (w.engine.loadSceneNow("fuzz"))
        for (int i = 0; i < 3; ++i)
            w.engine.runFrame(1.0f / 60);
}

void templ(const std::string& bytes) {
    auto& w = workspace();
    w.write("templates/fuzz.json", bytes);
    w.engine.assets().clearCaches();
    eng::LoadContext ctx(w.engine, "fuzz");
    try {
        w.engine.assets().prototype("fuzz", ctx);
    } catch (const eng::LoadError&) {
    }
}

void clip(const std::string& bytes) {
    auto& w = workspace();
    w.write("clips/fuzz.json", bytes);
    w.engine.assets().clearCaches();
    eng::LoadContext ctx(w.engine, "fuzz");
    try {
        w.engine.assets().clip("fuzz", ctx);
    } catch (const eng::LoadError&) {
    }
}

// Whatever the file held, what the game writes back is read back the same.
void prefs(const std::string& bytes) {
    auto& w = workspace();
    const std::string path = (w.root / "prefs.json").string();
    w.write("prefs.json", bytes);
    eng::Log log;
    log.setEcho(false);
    log.keepLines();
    eng::Prefs first(log);
    first.declare("dil", eng::Prefs::Kind::Text);
    first.declare("sayac", eng::Prefs::Kind::Integer);
    first.open(path);
    first.setInt("sayac", first.getInt("sayac") + 1);
    if (log.contains("prefs: not writing")) return; // refused, and said so
    eng::Prefs again(log);
    again.open(path);
    if (again.toJson() != first.toJson()) {
        std::fprintf(stderr, "prefs: the file written does not read back as what was written\n");
        std::abort();
    }
}

void replay(const std::string& bytes) {
    auto& w = workspace();
    w.write("replay.jsonl", bytes);
    eng::ReplayHeader header;
    std::vector<eng::ReplayEvent> events;
    std::string error;
    if (!eng::readReplayFile((w.root / "replay.jsonl").string(), header, events, error)) return;
    // What was read writes out to lines that read back the same.
    std::string text = eng::replayHeaderLine(header) + "\n";
    for (const auto& e : events)
        text += eng::replayEventLine(e) + "\n";
    w.write("again.jsonl", text);
    eng::ReplayHeader h2;
    std::vector<eng::ReplayEvent> e2;
    if (!eng::readReplayFile((w.root / "again.jsonl").string(), h2, e2, error) ||
        e2.size() != events.size()) {
        std::fprintf(stderr, "replay: a recording written from a read one does not read back: %s\n",
                     error.c_str());
        std::abort();
    }
}

#ifdef FN_HAVE_SDL
// A picture-cache entry, read as the cache reads its own files, under the key its header names (a
// file under another key is not even opened). One that reads holds the pixels its header promises.
void raster(const std::string& bytes) {
    auto& w = workspace();
    w.write("entry.raster", bytes);
    std::uint64_t key = 0;
    if (bytes.size() >= 16) std::memcpy(&key, bytes.data() + 8, sizeof key);
    const int fd = ::open((w.root / "entry.raster").c_str(), O_RDONLY | O_CLOEXEC);
    auto read = eng::RasterCache::readEntry(fd, key);
    ::close(fd);
    if (!read) return;
    const std::size_t pixels = std::size_t(read->surface->w) * read->surface->h * 4;
    if (read->surface->pitch != read->surface->w * 4 || bytes.size() < pixels) {
        std::fprintf(stderr, "raster: an entry read as more pixels than it holds\n");
        std::abort();
    }
    SDL_FreeSurface(read->surface);
}
#endif

} // namespace

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"scene", scene},   {"template", templ}, {"clip", clip}, {"prefs", prefs}, {"replay", replay},
#ifdef FN_HAVE_SDL
        {"raster", raster},
#endif
    };
    return all;
}

const Reader* reader(const std::string& name) {
    for (const auto& r : readers())
        if (name == r.name) return &r;
    return nullptr;
}

} // namespace fuzz

// The window backend on SDL's dummy video driver, the missing display, and screenshots with no window.
#include "platform/backend/sdl/SdlWindowBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/scene/SceneLoader.h"
#include "tests/EngineTestKit.h"
#include "tests/GameTestKit.h"
#include "tests/sdl/SdlTestKit.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace sdltest;

namespace {

// The order of the members matters: dir comes before the variables that point into it, so it is
// made first and goes last. Sound goes to a file there through SDL's disk driver, and the cache
// folder lies there too, so each test starts with no kept pictures and leaves the user's own cache
// alone.
class WindowTest : public ::testing::Test {
  protected:
    QuietEngine q{"tests/fixtures/sdl"};
    testkit::TempDir dir;
    EnvVar audio{"SDL_AUDIODRIVER", "disk"}, audioFile{"SDL_DISKAUDIOFILE", dir.file("mixed.raw")},
        cache{"XDG_CACHE_HOME", dir.path().string()};
};

} // namespace

TEST_F(WindowTest, AWindowSetsTheScreenDrawsFramesAndCloses) {
    // Declared before the backend, so the window is closed before the variable gets its old value
    // back.
    EnvVar video("SDL_VIDEODRIVER", "dummy");
    auto backend = eng::openWindow(q.engine, {640, 360, false});
    ASSERT_TRUE(backend);
    EXPECT_EQ(q.engine.screen.width, 640);
    EXPECT_EQ(q.engine.screen.height, 360);
    EXPECT_EQ(q.engine.screen.density, 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(backend->pollEvents(q.engine));
        // Even the first frame, with none before it, must give a step above zero.
        const float dt = backend->frameSeconds();
        EXPECT_GT(dt, 0);
        EXPECT_LT(dt, 1);
        q.engine.runFrame(dt);
        backend->present(q.engine);
    }
    EXPECT_TRUE(q.engine.log.contains("window: first frame after "));
    // A quit event put in the queue by hand stands for closing the window; pollEvents answers
    // false to end the loop.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend->pollEvents(q.engine));
}

namespace {

// An X server of the test's own (Xvfb, on a display it picks), ended with the object; none when Xvfb
// is not installed.
class OwnXServer {
  public:
    // With -displayfd the server picks a free display and writes its number and a newline to the
    // pipe once it is ready. Reading that line therefore both finds the display and waits for the
    // start. Any failure leaves display_ empty.
    OwnXServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            // The write end stays open across exec under the same number, so the server can be
            // told it as text.
            const std::string fd = std::to_string(fds[1]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1), dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            // Reached only when exec fails. _exit ends the child without running the exit handlers
            // or flushing the buffers it copied from the test; its end of the pipe closes with it.
            _exit(127);
        }
        // The parent has to drop its own copy of the write end. Otherwise a missing Xvfb would not
        // show as the end of the pipe, and the read below would wait out its ten seconds.
        close(fds[1]);
        std::string number;
        // Reads a byte at a time, waiting up to ten seconds for each, until the newline, the end
        // of the pipe or an error. The text "99" and a newline become the display ":99".
        pollfd p{fds[0], POLLIN, 0};
        for (char c; poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n';)
            number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~OwnXServer() {
        // pid_ is still -1 when the pipe or the fork failed, and kill with -1 would signal every
        // process this user may signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Waits until the server is gone, so that it is not left as a zombie.
        waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

} // namespace

// The GL driver loads beside SDL's video start there; the frame is drawn by the driver it loaded.
TEST_F(WindowTest, AWindowOnAnX11DisplayDrawsItsFirstFrameWithTheGlDriverLoadedBesideItsStart) {
    // Made before the backend, so the window closes while its server still runs.
    OwnXServer x;
    if (x.display().empty()) GTEST_SKIP() << "no Xvfb";
    // With SDL_VIDEODRIVER unset, SDL chooses its driver itself, and DISPLAY leads it to the
    // test's server. The compose file named here need not exist: the test only checks that opening
    // the window leaves the value alone.
    EnvVar video("SDL_VIDEODRIVER", std::nullopt), display("DISPLAY", x.display()),
        software("LIBGL_ALWAYS_SOFTWARE", "1"), compose("XCOMPOSEFILE", "/nowhere/Compose");
    std::unique_ptr<eng::Scene> scene;
    eng::WindowOptions options{320, 200, false};
    // Called while open runs and writes to scene through a reference, so scene has to be declared
    // before the backend and is filled when open returns.
    options.whileOpening = [&] { scene = eng::readSceneFile(q.engine, "quadrants"); };
    auto backend = eng::SdlWindowBackend::open(q.engine, options);
    ASSERT_TRUE(backend) << q.engine.log.lines().back();
    EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), "/nowhere/Compose") << "the player's own is kept";
    ASSERT_TRUE(scene);
    q.engine.setScene(std::move(scene));
    ASSERT_TRUE(backend->pollEvents(q.engine));
    q.engine.runFrame(1.0f / 60);
    backend->present(q.engine);
    ASSERT_FALSE(backend->failed());
    ASSERT_TRUE(q.engine.log.contains("window: first frame after "));
    SDL_Renderer* renderer = SDL_GetRenderer(backend->window());
    ASSERT_NE(renderer, nullptr);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    EXPECT_STREQ(info.name, "opengl");
    // The picture, 80 pixels square in the middle, over the camera's background.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 320, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    // The pixels are asked for as ARGB8888, whatever the driver uses, because pixelOf reads only
    // that layout.
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch),
              0);
    // In a 320x200 window the picture spans 120 to 200 across and 60 to 140 down, so the last four
    // points are the middles of its 40-pixel quadrants. The point 10,10 lies outside it.
    const std::pair<SDL_Point, SDL_Color> expected[] = {{{10, 10}, {0x8c, 0xc8, 0xf0, 255}},
                                                        {{140, 80}, {255, 0, 0, 255}},
                                                        {{180, 80}, {0, 255, 0, 255}},
                                                        {{140, 120}, {0, 0, 255, 255}},
                                                        {{180, 120}, {255, 255, 255, 255}}};
    for (const auto& [at, colour] : expected)
        EXPECT_TRUE(near(pixelOf(shot, at.x, at.y), colour))
            << at.x << "," << at.y << ": " << pixelOf(shot, at.x, at.y);
    SDL_FreeSurface(shot);
}

TEST_F(WindowTest, NoDisplayIsAClearMessageNotACrash) {
    // The x11 driver is forced but given no display, so opening must fail on any machine, even one
    // with a desktop running.
    EnvVar video("SDL_VIDEODRIVER", "x11"), display("DISPLAY", std::nullopt),
        wayland("WAYLAND_DISPLAY", std::nullopt);
    EXPECT_EQ(eng::openWindow(q.engine, {}), nullptr);
    ASSERT_FALSE(q.engine.log.lines().empty());
    const std::string& line = q.engine.log.lines().back();
    // rfind from position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(line.rfind("window: ", 0), 0u) << line;
    EXPECT_NE(line.find("--headless"), std::string::npos) << line;
}

TEST_F(WindowTest, AScreenshotNeedsNoWindowAndABadPathIsReported) {
    EnvVar video("SDL_VIDEODRIVER", std::nullopt), display("DISPLAY", std::nullopt);
    // No window is opened to set the screen, so the test sets the size that the picture must have.
    q.engine.screen = {320, 200, 1};
    q.engine.runFrame(1.0f / 60);
    const std::string path = dir.file("shot.png");
    ASSERT_TRUE(eng::writeScreenshot(q.engine, path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 320);
    EXPECT_EQ(shot->h, 200);
    SDL_FreeSurface(shot);

    // The missing folders are not made for the caller: the write fails, returns false and is
    // logged.
    EXPECT_FALSE(eng::writeScreenshot(q.engine, dir.file("no/such/folder/shot.png")));
    EXPECT_TRUE(q.engine.log.contains("screenshot: cannot write "));
}

namespace {

// Counts finished rasters only: a part such as x.raster.part4242-0 has the extension .part4242-0.
// The iterator throws when the folder does not exist.
std::size_t picturesKept(const testkit::TempDir& cache) {
    const auto folder = cache.path() / "first-numbers" / "pictures";
    std::size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        n += e.path().extension() == ".raster";
    return n;
}

} // namespace

TEST_F(WindowTest, TheSceneReadWhileTheWindowOpensIsCheckedByTheWindowAndItsPictureIsInTheFirstFrame) {
    EnvVar video("SDL_VIDEODRIVER", "dummy");
    std::unique_ptr<eng::Scene> scene;
    eng::WindowOptions options{320, 200, false};
    options.whileOpening = [&] { scene = eng::readSceneFile(q.engine, "quadrants"); };
    auto backend = eng::openWindow(q.engine, options);
    ASSERT_TRUE(backend);
    ASSERT_TRUE(scene) << "read by the time the window is open";
    // The check keeps its raster at a height that no shown picture uses, so this one cannot serve
    // the frame. Painting adds a second, which makes the two counted at the end.
    EXPECT_EQ(picturesKept(dir), 1u) << "checked by the window's check, which keeps its raster";
    q.engine.setScene(std::move(scene));
    ASSERT_TRUE(backend->pollEvents(q.engine));
    q.engine.runFrame(1.0f / 60);
    backend->present(q.engine);
    EXPECT_TRUE(q.engine.log.contains("window: first frame after "));
    // The count has to wait for this: rasters may still be on their way to the disk while the
    // backend lives.
    backend.reset(); // its rasters written
    EXPECT_EQ(picturesKept(dir), 2u) << "the first frame's raster made for it";
}

TEST_F(WindowTest, ThePictureCacheIsTidiedOnceTheFirstFrameIsShown) {
    EnvVar video("SDL_VIDEODRIVER", "dummy");
    const auto folder = dir.path() / "first-numbers" / "pictures";
    std::filesystem::create_directories(folder);
    const auto stale = folder / "0123456789abcdef.raster.part4242-0";
    std::ofstream(stale) << "left by a killed writer";
    // Two minutes old, so that it is not taken for the part of a writer still at work.
    std::filesystem::last_write_time(stale,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2));
    auto backend = eng::openWindow(q.engine, {320, 200, false});
    ASSERT_TRUE(backend);
    ASSERT_TRUE(backend->pollEvents(q.engine));
    q.engine.runFrame(1.0f / 60);
    backend->present(q.engine);
    backend.reset(); // the tidying done
    EXPECT_FALSE(std::filesystem::exists(stale));
}

TEST_F(WindowTest, AFirstSceneThatIsRefusedIsReportedOnce) {
    const std::string log = dir.file("log.txt");
    // Runs the game itself in a process of its own, and reads what it reported from its log file.
    // The quotes keep paths with spaces whole in the shell.
    const std::string cmd = "SDL_VIDEODRIVER=dummy '" + std::string(FN_BINARY) + "' --assets '" +
                            sourcePath("tests/fixtures/sdl") + "' --scene sizeless --frames 1 --prefs '" +
                            dir.file("prefs.json") + "' --log '" + log + "' 2>/dev/null";
    EXPECT_NE(std::system(cmd.c_str()), 0);
    std::ifstream in(log);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("sprites/sizeless.svg") != std::string::npos) {
            // Any line naming the picture counts, whatever its wording, so a second report in
            // other words would fail the test too.
            ++lines;
            EXPECT_EQ(line.rfind("scene: scenes/sizeless.json: sizeless, Sprite.sprite: ", 0), 0u) << line;
        }
    EXPECT_EQ(lines, 1);
}

TEST_F(WindowTest, ANewScenesFirstFrameFreesThePicturesOnlyTheSceneBeforeDrew) {
    EnvVar video("SDL_VIDEODRIVER", "dummy");
    testkit::GameEngine game;
    auto backend = eng::SdlWindowBackend::open(game.engine, {320, 180, false});
    ASSERT_TRUE(backend);
    const auto frame = [&] {
        backend->pollEvents(game.engine);
        game.engine.runFrame(1.0f / 60);
        backend->present(game.engine);
    };
    // The pictures the list shows, as the cache keeps them: by path and raster height.
    const auto shown = [&] {
        // A set, because a picture drawn twice, or at two heights that come to one raster height,
        // is a single entry in the cache.
        std::set<std::pair<std::string, int>> pictures;
        for (const auto& item : game.engine.drawList().items)
            if (const auto* d = std::get_if<eng::DrawImage>(&item); d && !d->texture.empty())
                pictures.insert({d->texture, eng::TextureCache::rasterHeight(d->pixelHeight)});
        return pictures.size();
    };
    ASSERT_TRUE(game.start("menu", {.width = 320, .height = 180}));
    for (int i = 0; i < 3; ++i)
        frame();
    const eng::TextureCache& textures = backend->painter().textures(); // made with the first frame
    // Makes sure the menu shows enough pictures for the comparison after the change of scene to
    // mean something.
    ASSERT_GT(shown(), 5u);
    EXPECT_EQ(textures.size(), shown());
    ASSERT_TRUE(game.engine.loadSceneNow("6"));
    frame();
    // shown() now counts the new scene's list, so a picture left from the menu alone would make
    // the cache larger than it. A single frame has to be enough.
    EXPECT_EQ(textures.size(), shown()) << "the menu's own pictures are gone";
}

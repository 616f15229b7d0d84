// first-numbers in a web page: the page's repaint runs the frames, the stored choices live in the
// browser's storage (the page mounts it over the preferences folder), and nothing offers to quit.
#include "app/App.h"
#include "platform/render/Camera.h"
#include "platform/scene/Dump.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

fn::App app;
// Frames stepped a repaint. Only the page's tests ask for more, for an autoplay, whose frames are
// counted rather than timed.
int framesPerRepaint = 1;
std::string shownScene;

void ended(int code) {
    EM_ASM(
        {
            if (Module.onGameEnd) Module.onGameEnd($0);
        },
        code);
}

void repaint() {
    for (int i = 0; i < framesPerRepaint; ++i) {
        if (!app.step()) {
            emscripten_cancel_main_loop();
            ended(app.finish());
            return;
        }
        // The page follows the game's place (and its tests wait for it).
        if (app.engine().activeSceneName() != shownScene) {
            shownScene = app.engine().activeSceneName();
            app.engine().log.line("web: scene " + shownScene);
        }
    }
}

} // namespace

// For the page's tests and whoever looks at a page in its browser's console, through Module.ccall:
// the scene's state as `--dump` writes it, and where a world point shows in the page (CSS pixels,
// "x y").
extern "C" EMSCRIPTEN_KEEPALIVE const char* fn_state() {
    static std::string text;
    text = eng::dumpState(app.engine()).dump();
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* fn_page_point(float x, float y) {
    static std::string text;
    const eng::Vec2 px = eng::WorldView::of(app.engine()).worldToScreen({x, y});
    const float density = app.engine().screen.density;
    text = std::to_string(px.x / density) + " " + std::to_string(px.y / density);
    return text.c_str();
}

int main(int argc, char** argv) {
    app.engine().hostCanQuit = false;
    app.engine().prefs.onWritten = [] {
        EM_ASM({
            if (Module.keepPrefs) Module.keepPrefs();
        });
    };
    if (!app.setUp(argc, argv)) {
        ended(app.exitCode());
        return app.exitCode();
    }
    if (const char* n = std::getenv("FN_FRAMES_PER_REPAINT"))
        framesPerRepaint = std::clamp(std::atoi(n), 1, 32);
    emscripten_set_main_loop(repaint, 0, false);
    return 0;
}

// first-numbers in a web page: the page's repaint runs the frames, the stored choices live in the
// browser's storage (the page mounts it over the preferences folder), and nothing offers to quit.
#include "app/App.h"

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

// BOOTSTRAP: replaced by the app module.
#include "core/Engine.h"
#include "core/AssetStore.h"
#include "scene/Dump.h"
#include "registerGame.h"
#include <cstring>
#include <string>
int main(int argc, char** argv) {
    eng::Engine engine;
    fn::registerGame(engine.registry);
    std::string scene = "menu", assets = eng::AssetStore::defaultRoot(), dump;
    int frames = 60;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--scene")) scene = argv[++i];
        else if (!std::strcmp(argv[i], "--assets")) assets = argv[++i];
        else if (!std::strcmp(argv[i], "--frames")) frames = std::stoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--dump")) dump = argv[++i];
    }
    engine.assets().setRoot(assets);
    if (!engine.loadSceneNow(scene)) return 1;
    for (int f = 0; f < frames; ++f) engine.runFrame(1.0f / 60);
    if (!dump.empty()) eng::writeDump(engine, dump);
}

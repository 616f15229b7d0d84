// The menu is the only way into a level: every scene of the games table must open from a button a
// child can reach there, or a new game ships that no one can play.
#include "app/games.h"
#include "platform/input/Button.h"
#include "platform/input/PointerHits.h"
#include "tests/GameTestKit.h"

#include <set>

namespace {

// The scene each reachable button of the menu opens, clicked one at a time in a fresh run.
std::set<std::string> scenesOpenedFromTheMenu() {
    std::vector<std::string> buttons;
    {
        testkit::GameEngine game;
        EXPECT_TRUE(game.start("menu")) << game.lastLine();
        fn::AutoplayContext look(game.engine);
        for (auto* b : game.engine.scene()->root().getAllInChildren<eng::Button>())
            if (auto at = look.screenOf(b->object());
                b->interactable && at && eng::hitUi(game.engine, *at).receiver == &b->object())
                buttons.push_back(b->object().path());
    }
    std::set<std::string> opened;
    for (const std::string& path : buttons) {
        testkit::GameEngine game;
        game.start("menu");
        game.engine.scene()->byPath(path)->get<eng::Button>()->onUiClick({});
        game.engine.runFrame(1.0f / 60);
        opened.insert(game.engine.activeSceneName());
    }
    return opened;
}

TEST(MenuReach, EveryLevelOfTheGamesTableOpensFromAButtonOfTheMenu) {
    const std::set<std::string> opened = scenesOpenedFromTheMenu();
    for (const fn::GameEntry* g : fn::games())
        for (const std::string& scene : g->scenes)
            EXPECT_TRUE(opened.count(scene)) << g->name << " level " << scene << " has no button in the menu";
}

} // namespace

// Every shipped scene renders through the software renderer without a window, and shows a picture:
// many colours, none of them covering nearly all of it.
#include "tests/GameTestKit.h"
#include "tests/sdl/SdlTestKit.h"

#include <map>

using namespace sdltest;

TEST(ShippedScreenshots, EverySceneShowsAPicture) {
    const auto scenes = testkit::shippedScenes();
    if (scenes.empty()) GTEST_SKIP() << "no scenes yet";
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        testkit::GameEngine q;
        q.engine.prefs.setString("dil", "tr");
        ASSERT_TRUE(q.engine.loadSceneNow(name));
        for (int i = 0; i < 40; ++i)
            q.engine.runFrame(1.0f / 60);
        SoftwareTarget target(q.engine, 1280, 720);
        target.paint(q.engine.drawList());
        target.keep("scene " + name + ".png");
        std::map<int, int> buckets; // colours at 3 bits a channel
        for (int y = 0; y < 720; y += 4)
            for (int x = 0; x < 1280; x += 4) {
                const SDL_Color c = target.pixel(x, y);
                ++buckets[(c.r >> 5) << 6 | (c.g >> 5) << 3 | (c.b >> 5)];
            }
        int largest = 0;
        for (const auto& [colour, count] : buckets)
            largest = std::max(largest, count);
        EXPECT_GE(buckets.size(), 20u);
        EXPECT_LT(largest, 320 * 180 * 8 / 10);
    }
}

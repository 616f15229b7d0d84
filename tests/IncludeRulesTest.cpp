/*
 * Runs the include checker over the real source tree, which must give no violation, and over a
 * small made-up tree that breaks rules on purpose. The second run compares the whole list of
 * messages, so a rule that stops firing and one that fires too often both fail.
 */
#include "tests/IncludeRules.h"
#include "tests/EngineTestKit.h"

#include <algorithm>

namespace {

TEST(IncludeRules, TheTreeKeepsThem) {
    const auto broken = testkit::includeViolations(FN_SOURCE_DIR);
    std::string all;
    for (const auto& b : broken)
        all += b + "\n";
    EXPECT_TRUE(broken.empty()) << all;
}

TEST(IncludeRules, EachForbiddenIncludeIsNamedWithItsPlace) {
    testkit::TempDir tree;
    const auto write = [&](const std::string& path, const std::string& text) { tree.write(path, text); };
    // These headers include nothing, so the expected messages come only from the files written
    // after them.
    for (const char* header :
         {"platform/core/Log.h", "platform/ads/AdService.h", "platform/input/Input.h",
          "platform/render/Canvas.h", "shell/sescal.h", "games/coins/para.h", "games/fruit/meyveYonetici.h"})
        write(header, "#pragma once\n");
    write("games/fruit/meyveYonetici.cpp", "#include \"games/fruit/meyveYonetici.h\"\n"
                                           "#include \"shell/sescal.h\"\n"
                                           "#include \"games/coins/para.h\"\n");
    // The header lies in the same folder and a compiler would find it, yet the short path is still
    // a violation.
    write("games/fruit/rakamYer.cpp", "#include \"meyveYonetici.h\"\n#include <SDL.h>\n");
    write("platform/core/Log.cpp", "#include \"shell/sescal.h\"\n");
    // Engine.h counts as core here, so only the third include is reported.
    write("platform/core/Scene.cpp", "#include \"platform/Engine.h\"\n#include \"platform/core/Log.h\"\n"
                                     "#include \"platform/render/Canvas.h\"\n");
    write("platform/Engine.h", "#include \"platform/core/Log.h\"\n#include \"platform/input/Input.h\"\n");
    write("platform/render/Renderer.cpp", "#include \"platform/ads/AdService.h\"\n");
    write("platform/ads/HouseAdService.cpp", "#include \"platform/input/Input.h\"\n");

    auto broken = testkit::includeViolations(tree.path());
    // Sorting keeps the order of the walk out of the comparison. The expected list is in byte
    // order, so "platform/Engine.h" comes before "platform/ads/" because capitals sort first.
    std::sort(broken.begin(), broken.end());
    EXPECT_EQ(broken,
              (std::vector<std::string>{
                  "games/fruit/meyveYonetici.cpp:3: a game includes another game: games/coins/para.h",
                  "games/fruit/rakamYer.cpp:1: not a full path from the top of the tree: meyveYonetici.h",
                  "games/fruit/rakamYer.cpp:2: SDL outside platform/backend/sdl/: SDL.h",
                  "platform/Engine.h:2: core includes what is not core: platform/input/Input.h",
                  "platform/ads/HouseAdService.cpp:1: the ad service includes input: platform/input/Input.h",
                  "platform/core/Log.cpp:1: platform/ includes what stands on it: shell/sescal.h",
                  "platform/core/Scene.cpp:3: core includes what is not core: platform/render/Canvas.h",
                  "platform/render/Renderer.cpp:1: drawing or input includes the ad service (use "
                  "platform/core/Overlay.h): platform/ads/AdService.h",
              }));
}

} // namespace

// Where the game finds its assets when --assets does not say: beside its program, as installed under
// any prefix or as a build tree, then the build's install folder.
#include "app/AssetsFolder.h"
#include "tests/EngineTestKit.h"

namespace {

namespace fs = std::filesystem;

TEST(AssetsFolder, TheFirstPlaceHoldingTheScenesWinsAndAMissOfAllNamesEveryPlace) {
    testkit::TempDir root;
    // The one file scenes/menu.json is enough to mark a folder as holding the assets.
    const auto holds = [&](const std::string& dir) { root.write(dir + "/scenes/menu.json", "{}"); };
    const fs::path r = root.path();
    // Passed to findAssets as the build's install folder, the last place tried.
    const fs::path installed = r / "usr/share/first-numbers";
    struct Case {
        const char* what;
        std::vector<std::string> with; // folders that hold the assets
        fs::path program;
        fs::path expected; // empty: none found
    };
    // The program's own place decides the first candidates: from opt/bin/fn comes
    // opt/share/first-numbers, from src/build/fn come src/share/first-numbers and then src/assets.
    const Case cases[] = {
        {"the build's install folder", {"usr/share/first-numbers"}, r / "usr/bin/fn", installed},
        {"an install elsewhere, over an older one in the build's prefix",
         {"usr/share/first-numbers", "opt/share/first-numbers"},
         r / "opt/bin/fn",
         r / "opt/share/first-numbers"},
        {"a build tree, over an install in the build's prefix",
         {"usr/share/first-numbers", "src/assets"},
         r / "src/build/fn",
         r / "src/assets"},
        {"a moved program, found by the build's prefix",
         {"usr/share/first-numbers"},
         r / "src/build/fn",
         installed},
        {"nowhere", {}, r / "src/build/fn", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty root. Otherwise src/assets from the build tree case
        // would still be there for the moved program, which would find it before the install
        // folder.
        fs::remove_all(r);
        fs::create_directories(r);
        for (const auto& d : c.with)
            holds(d);
        const fn::AssetsFolder found = fn::findAssets("", installed, c.program);
        EXPECT_EQ(found.found, c.expected);
        if (c.expected.empty()) {
            // The order matters as much as the content, since it is the order of preference.
            EXPECT_EQ(found.tried,
                      (std::vector<fs::path>{r / "src/share/first-numbers", r / "src/assets", installed}));
        }
    }
    // A folder named outright is taken as it is: this one is empty, without scenes/menu.json, and
    // is still found.
    fs::create_directories(r / "given");
    EXPECT_EQ(fn::findAssets((r / "given").string(), installed, r / "bin/fn").found, r / "given");
    // A named folder that does not exist ends the search, so it is the only entry in the tried
    // list and no fallback is looked at.
    const fn::AssetsFolder missing = fn::findAssets((r / "nowhere").string(), installed, r / "bin/fn");
    EXPECT_TRUE(missing.found.empty());
    EXPECT_EQ(missing.tried, std::vector<fs::path>{r / "nowhere"});
}

} // namespace

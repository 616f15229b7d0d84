// The game installed into a scratch prefix: everything it loads is there, it starts from another
// folder and plays a level, its menu entry and description validate, and the uninstall takes
// everything away again.
#include "tests/GameTestKit.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int sh(const std::string& cmd) { return std::system(cmd.c_str()); }

// A link (a font that a font package holds) counts as the link, not as the package's file.
std::uintmax_t treeSize(const fs::path& dir) {
    std::uintmax_t n = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (!e.is_symlink() && e.is_regular_file()) n += e.file_size();
    return n;
}

class InstallTest : public ::testing::Test {
  protected:
    // `cmake --install` writes its manifest into the build folder: the developer's own is put back.
    void SetUpInstall() {
        const fs::path manifest = fs::path(FN_BINARY_DIR) / "install_manifest.txt";
        const bool had = fs::exists(manifest);
        const std::string kept = had ? slurp(manifest) : "";
        installed = sh(std::string("'") + FN_CMAKE + "' --install '" + FN_BINARY_DIR + "' --prefix '" +
                       prefix.string() + "' --strip > '" + out.file("install.txt") + "' 2>&1") == 0;
        if (fs::exists(manifest)) fs::copy_file(manifest, out.file("manifest.txt"));
        if (had)
            std::ofstream(manifest, std::ios::binary) << kept;
        else
            fs::remove(manifest);
    }
    testkit::TempDir out;
    fs::path prefix = out.path() / "prefix";
    bool installed = false;
};

// One install for every check: two at once would share the build folder's manifest.
TEST_F(InstallTest, TheInstalledGameHasAllItLoadsStartsValidatesAndUninstallsCleanly) {
    SetUpInstall();
    ASSERT_TRUE(installed) << slurp(out.file("install.txt"));
    const fs::path share = prefix / "share";
    const fs::path assets = fs::path(FN_SOURCE_DIR) / "assets";
    for (const auto& e : fs::recursive_directory_iterator(assets)) {
        if (!e.is_regular_file()) continue;
        const fs::path there = share / "first-numbers" / fs::relative(e.path(), assets);
        ASSERT_TRUE(fs::exists(there)) << there;
        if (e.path().extension() == ".json")
            EXPECT_EQ(nlohmann::ordered_json::parse(slurp(there)),
                      nlohmann::ordered_json::parse(slurp(e.path())))
                << there;
        else
            EXPECT_EQ(slurp(there), slurp(e.path())) << there;
    }
    const std::string id = "org.firstnumbers.FirstNumbers";
    for (const fs::path& p :
         {share / "applications" / (id + ".desktop"), share / "metainfo" / (id + ".metainfo.xml"),
          share / "icons/hicolor/scalable/apps" / (id + ".svg")})
        EXPECT_TRUE(fs::exists(p)) << p;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(fs::exists(share / "icons/hicolor" / (std::to_string(size) + "x" + std::to_string(size)) /
                               "apps" / (id + ".png")))
            << size;
#ifdef NDEBUG // an optimised build: a debug or sanitized game is many times larger
    EXPECT_LE(treeSize(prefix), 4u << 20) << "the installed tree is over 4 MiB";
#endif

    // Started from another folder, with nothing telling it where its assets are.
    const std::string run = "cd / && '" + (prefix / "bin/first-numbers").string() +
                            "' --headless --scene 1 --autoplay --prefs '" + out.file("prefs.json") + "' > '" +
                            out.file("run.txt") + "' 2>&1";
    EXPECT_EQ(sh(run), 0) << slurp(out.file("run.txt"));
    EXPECT_NE(slurp(out.file("run.txt")).find("autoplay: level 1 done in"), std::string::npos);

    // The menu entry and the description validate, where the validators are installed.
    struct Check {
        const char* tool;
        std::string command;
    };
    for (const Check& c :
         {Check{"desktop-file-validate",
                "desktop-file-validate '" + (share / "applications" / (id + ".desktop")).string() + "'"},
          Check{"appstreamcli", "appstreamcli validate --no-net --pedantic '" +
                                    (share / "metainfo" / (id + ".metainfo.xml")).string() + "'"}}) {
        if (sh(std::string("command -v ") + c.tool + " > /dev/null") != 0) {
            std::printf("install test: %s is not installed, so it was not run\n", c.tool);
            continue;
        }
        EXPECT_EQ(sh(c.command + " > '" + out.file("check.txt") + "' 2>&1"), 0)
            << slurp(out.file("check.txt"));
    }

    ASSERT_EQ(sh(std::string("'") + FN_CMAKE + "' -DMANIFEST='" + out.file("manifest.txt") + "' -P '" +
                 FN_SOURCE_DIR + "/tools/uninstall.cmake' > /dev/null"),
              0);
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(prefix))
        if (!e.is_directory()) left.push_back(e.path().string());
    EXPECT_EQ(left, std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(share / "first-numbers"));
}

} // namespace

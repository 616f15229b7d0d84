// The game installed into a scratch prefix: everything it loads is there, it starts from another
// folder and plays a level, its menu entry, description and manual page validate, and the uninstall
// takes away all it made and nothing else. And the Debian package of the same build: Debian's
// checker finds nothing to say, and it installs in at most 4 MiB.
#include "app/CommandLine.h"
#include "tests/GameTestKit.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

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

bool have(const char* tool) { return sh(std::string("command -v ") + tool + " > /dev/null") == 0; }

class InstallTest : public ::testing::Test {
  protected:
    // An install, and a package's, write their manifest into the build folder: one at a time, and the
    // developer's own is put back.
    InstallTest()
        : lock_(::open((fs::path(FN_BINARY_DIR) / "install_manifest.lock").c_str(),
                       O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        if (lock_ >= 0) ::flock(lock_, LOCK_EX);
    }
    ~InstallTest() override {
        if (lock_ >= 0) ::close(lock_);
    }
    struct KeptManifest {
        KeptManifest() : had(fs::exists(path)), kept(had ? slurp(path) : "") {}
        ~KeptManifest() {
            if (had)
                std::ofstream(path, std::ios::binary) << kept;
            else
                fs::remove(path);
        }
        const fs::path path = fs::path(FN_BINARY_DIR) / "install_manifest.txt";
        const bool had;
        const std::string kept;
    };
    void SetUpInstall() {
        const KeptManifest developers;
        installed = sh(std::string("'") + FN_CMAKE + "' --install '" + FN_BINARY_DIR + "' --prefix '" +
                       prefix.string() + "' --strip > '" + out.file("install.txt") + "' 2>&1") == 0;
        if (fs::exists(developers.path)) fs::copy_file(developers.path, out.file("manifest.txt"));
    }
    int lock_;
    testkit::TempDir out;
    fs::path prefix = out.path() / "prefix";
    bool installed = false;
};

// One install for every check: two at once would share the build folder's manifest.
TEST_F(InstallTest, TheInstalledGameHasAllItLoadsStartsValidatesAndUninstallsCleanly) {
    // Folders the prefix had before: the uninstall leaves them, empty or not.
    fs::create_directories(prefix / "share/applications");
    fs::create_directories(prefix / "bin");
    std::ofstream(prefix / "bin/other-game") << "#!/bin/sh\n";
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
    for (const fs::path& p : {share / "man/man6/first-numbers.6.gz", share / "doc/first-numbers/copyright",
                              share / "doc/first-numbers/changelog.gz"})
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
    // The manual page lists every option that --help does.
    const std::string man = "man --warnings -l '" + (share / "man/man6/first-numbers.6.gz").string() + "'";
    for (const Check& c :
         {Check{"desktop-file-validate",
                "desktop-file-validate '" + (share / "applications" / (id + ".desktop")).string() + "'"},
          Check{"appstreamcli", "appstreamcli validate --no-net --pedantic '" +
                                    (share / "metainfo" / (id + ".metainfo.xml")).string() + "'"},
          Check{"man",
                "MANWIDTH=200 " + man + " 2>&1 | tee '" + out.file("man.txt") + "' | (! grep -q warning)"}}) {
        if (!have(c.tool)) {
            std::printf("install test: %s is not installed, so it was not run\n", c.tool);
            continue;
        }
        EXPECT_EQ(sh(c.command + " > '" + out.file("check.txt") + "' 2>&1"), 0)
            << slurp(out.file("check.txt"));
    }

    if (have("man")) {
        const std::string page = slurp(out.file("man.txt"));
        for (const fn::OptionHelp& o : fn::optionHelp()) {
            const std::string option =
                std::string(o.synopsis).substr(0, std::string(o.synopsis).find_first_of(" ["));
            EXPECT_NE(page.find(option), std::string::npos) << option;
            EXPECT_NE(page.find(o.meaning), std::string::npos) << o.meaning;
        }
    }

    ASSERT_EQ(sh(std::string("'") + FN_CMAKE + "' -DMANIFEST='" + out.file("manifest.txt") + "' -P '" +
                 FN_SOURCE_DIR + "/tools/uninstall.cmake' > /dev/null"),
              0);
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(prefix))
        left.push_back(fs::relative(e.path(), prefix).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"bin", "bin/other-game", "share", "share/applications"}))
        << "what the install made goes, and nothing else";
}

// The Debian package of this build, as `make package` makes it for /usr.
TEST_F(InstallTest, ThePackagePassesDebiansCheckerAndInstallsInFourMebibytes) {
    if (!have("dpkg-deb") || !have("dpkg-shlibdeps")) GTEST_SKIP() << "no dpkg-dev to build a package with";
    {
        const KeptManifest developers;
        ASSERT_EQ(
            sh("cd '" + out.path().string() + "' && cpack -G DEB --config '" + FN_BINARY_DIR +
               "/CPackConfig.cmake' -B '" + out.path().string() +
               "' -D CPACK_INSTALL_PREFIX=/usr -D CPACK_PACKAGING_INSTALL_PREFIX=/usr > cpack.txt 2>&1"),
            0)
            << slurp(out.file("cpack.txt"));
    }
    fs::path deb;
    for (const auto& e : fs::directory_iterator(out.path()))
        if (e.path().extension() == ".deb") deb = e.path();
    ASSERT_FALSE(deb.empty());
    const auto field = [&](const std::string& name) {
        sh("dpkg-deb -f '" + deb.string() + "' " + name + " > '" + out.file("field.txt") + "'");
        std::string v = slurp(out.file("field.txt"));
        return v.substr(0, v.find('\n'));
    };
    EXPECT_EQ(field("Section"), "education");
    EXPECT_EQ(
        slurp(fs::path(FN_SOURCE_DIR) / "desktop/changelog").find("first-numbers (" + field("Version") + ")"),
        0u)
        << "the changelog's latest entry is the package's version";
#ifdef NDEBUG // an optimised build: a debug or sanitized game is many times larger
    EXPECT_LE(std::stol(field("Installed-Size")), 4096) << "KiB: over 4 MiB installed";
#endif
    sh("dpkg-deb -c '" + deb.string() + "' > '" + out.file("contents.txt") + "'");
    const std::string contents = slurp(out.file("contents.txt"));
    for (const char* path :
         {"./usr/bin/first-numbers", "./usr/share/man/man6/first-numbers.6.gz",
          "./usr/share/doc/first-numbers/copyright", "./usr/share/doc/first-numbers/changelog.gz"})
        EXPECT_NE(contents.find(std::string(path) + "\n"), std::string::npos) << path;
    EXPECT_EQ(contents.find("-> /"), std::string::npos)
        << "a link from the game's folder into /usr is relative";

    if (!have("lintian")) {
        std::printf("package test: lintian is not installed, so it was not run\n");
        return;
    }
    sh("lintian '" + deb.string() + "' > '" + out.file("lintian.txt") + "' 2>&1");
    const std::string said = slurp(out.file("lintian.txt"));
    EXPECT_EQ(said.find("E: "), std::string::npos) << said;
    EXPECT_EQ(said.find("W: "), std::string::npos) << said;
}

} // namespace

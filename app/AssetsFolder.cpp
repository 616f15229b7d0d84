/*
 * Finds the folder that the game reads its assets from. A folder named by the caller is the only
 * candidate; otherwise places worked out from the program's own path come before the installed
 * one, and each place probed is kept so that the caller can list them when none fits.
 */
#include "app/AssetsFolder.h"

#include <system_error>

namespace fn {

namespace fs = std::filesystem;

AssetsFolder findAssets(const std::string& given, const fs::path& installed, const fs::path& program) {
    AssetsFolder out;
    if (!given.empty()) {
        out.tried.push_back(given);
        std::error_code ec;
        if (fs::is_directory(given, ec)) out.found = given;
        return out;
    }
    // Beside the program first: an older install under the build's prefix must not shadow the copy
    // that is running.
    const fs::path bin = program.parent_path();
    for (const fs::path& place : {bin / ".." / "share" / "first-numbers", bin / ".." / "assets", installed}) {
        if (place.empty()) continue;
        // Resolves the ".." by text alone: for /opt/fn/bin/first-numbers the second place becomes
        // /opt/fn/assets.
        const fs::path p = place.lexically_normal();
        out.tried.push_back(p);
        std::error_code ec;
        if (fs::is_regular_file(p / "scenes" / "menu.json", ec)) {
            out.found = p;
            return out;
        }
    }
    return out;
}

fs::path programFile(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    return fs::absolute(argv0 ? argv0 : "", ec);
}

} // namespace fn

/*
 * Writes new content under a temporary name in the target's folder and renames it over the target
 * once every byte is written and the descriptor has closed without error. The name carries the
 * process id and a counter, so a later clean-up can tell a killed writer's leftovers by name and
 * age.
 */
#include "platform/core/FileReplace.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPart = ".part";

// NAME.partPID-N: unique among the writers alive, and recognisable when one died.
std::string partName(const fs::path& path) {
    static std::atomic<unsigned> next{0};
    return path.string() + std::string(kPart) + std::to_string(getpid()) + "-" + std::to_string(next++);
}

// A write may take only part of the bytes or be interrupted by a signal, so the loop goes on with
// what is left.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// With the prefix prefs.json, prefs.json.part812-0 matches and prefs.json.partial does not: a
// digit must follow .part.
bool isPartOf(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const auto at = name.find(kPart, prefix.size());
    return at != std::string::npos && at + kPart.size() < name.size() &&
           std::isdigit(static_cast<unsigned char>(name[at + kPart.size()]));
}

} // namespace

bool replaceFile(const fs::path& path, std::initializer_list<std::string_view> parts, bool durable) {
    const std::string part = partName(path);
    // A leftover of a dead writer that had this process's number goes; O_EXCL then makes sure the
    // file written is a new one, not a link's target.
    ::unlink(part.c_str());
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    for (std::string_view bytes : parts)
        ok = ok && writeAll(fd, bytes);
    ok = ok && (!durable || ::fsync(fd) == 0);
    // close stands first so that it runs even after a failed write; its own error also stops the
    // rename.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(part.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(part.c_str());
    return ok;
}

void removeStaleParts(const fs::path& folder, const std::string& prefix) {
    std::error_code e;
    const auto before = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    for (fs::directory_iterator it(folder.empty() ? "." : folder, e), end; !e && it != end; it.increment(e)) {
        std::error_code f;
        // last_write_time returns the earliest time when it fails, which would pass as old, so !f
        // is checked after it.
        if (isPartOf(it->path().filename().string(), prefix) && it->is_regular_file(f) &&
            !it->is_symlink(f) && it->last_write_time(f) < before && !f)
            fs::remove(it->path(), f);
    }
}

} // namespace eng

#include "platform/core/Prefs.h"

#include "platform/core/FileReplace.h"
#include "platform/core/Log.h"
#include "platform/core/ShallowJson.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

namespace {
// Where a path's chain of links ends (the path itself when it is no link), also when the last target
// does not exist yet; nothing for a loop or a chain too long.
std::optional<fs::path> linkTarget(fs::path path) {
    std::error_code ec;
    for (int hops = 0; hops < 40; ++hops) {
        if (!fs::is_symlink(path, ec)) return path;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        // A relative target counts from the link's own folder: a link /a/p to ../b/p gives
        // /a/../b/p.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}
} // namespace

// XDG_CONFIG_HOME wins over HOME, and a variable that is unset or relative counts as missing.
// HOME=/h alone gives the base /h/.config. With neither, the result is empty.
std::string Prefs::defaultPath() {
    const auto absolute = [](const char* var) -> std::optional<fs::path> {
        const char* v = std::getenv(var);
        if (v && fs::path(v).is_absolute()) return fs::path(v);
        return std::nullopt;
    };
    fs::path base;
    if (const auto xdg = absolute("XDG_CONFIG_HOME"))
        base = *xdg;
    else if (const auto home = absolute("HOME"))
        base = *home / ".config";
    else
        return "";
    return (base / "first-numbers" / "prefs.json").string();
}

void Prefs::open(const std::string& path) {
    path_ = path;
    read(path, true);
    // What writers killed mid-write left beside the file (where a link leads, it is written there).
    if (const auto target = path.empty() ? std::nullopt : linkTarget(path))
        removeStaleParts(target->parent_path(), target->filename().string());
    std::error_code ec;
    // Write permission as the file's mode gives it, also to a user whom the system lets write anyway.
    readOnly_ = !path.empty() && fs::is_regular_file(path, ec) &&
                ((fs::status(path, ec).permissions() & fs::perms::owner_write) == fs::perms::none ||
                 access(path.c_str(), W_OK) != 0);
    if (readOnly_) log_.line("prefs: " + path + " is read-only; changes are kept for this run only");
}

void Prefs::openDefault() {
    const std::string path = defaultPath();
    if (path.empty())
        log_.line("prefs: no home folder (HOME and XDG_CONFIG_HOME unset or relative); the stored "
                  "choices are kept for this run only");
    // An empty path goes through open() too: it clears the old values and leaves path_ empty,
    // which keeps save() from writing.
    open(path);
}

// Takes a file's values without tying itself to the file: path_ stays empty, so save() writes
// nothing, and a broken file gets no .bad copy.
void Prefs::openCopy(const std::string& path) {
    path_.clear();
    readOnly_ = false;
    read(path, false);
}

void Prefs::read(const std::string& path, bool keepBroken) {
    values_.clear();
    foreign_.clear();
    if (path.empty()) return;
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    // Only a plain file: a device or a pipe would never end or block the start.
    std::ifstream in;
    if (!exists || fs::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        log_.line(exists ? "prefs: cannot read " + path + ", starting empty"
                         : "prefs: no file " + path + " yet, starting empty");
        return;
    }
    // An oversized file is not read at all; it becomes a null document, which the object test
    // below refuses like broken text.
    const bool tooLarge = exists && fs::file_size(path, ec) > kMaxBytes;
    std::string text;
    if (!tooLarge) text.assign(std::istreambuf_iterator<char>(in), {});
    const auto doc = tooLarge ? nlohmann::json() : parseShallowJson(text, kMaxDepth);
    if (doc.is_discarded() || !doc.is_object()) {
        // The next change replaces the file; its old bytes are kept beside it for whoever can mend them.
        const std::string kept = path + ".bad";
        // An empty file is not worth a copy. If the copy fails, copy_file returns false through ec
        // and the message mentions none.
        const bool keep = keepBroken && (tooLarge || !text.empty()) &&
                          fs::copy_file(path, kept, fs::copy_options::overwrite_existing, ec);
        log_.line("prefs: " + path + " is not a preferences file, starting empty" +
                  (keep ? " (the old file is kept as " + kept + ")" : ""));
        return;
    }
    take(doc);
}

void Prefs::openInMemory(const nlohmann::json& values) {
    path_.clear();
    readOnly_ = false;
    values_.clear();
    foreign_.clear();
    if (values.is_object()) take(values);
}

void Prefs::take(const nlohmann::json& doc) {
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string())
            values_[key] = value.get<std::string>();
        else if (value.is_number_integer() &&
                 !(value.is_number_unsigned() &&
                   value.get<unsigned long long>() > std::numeric_limits<long long>::max()))
            values_[key] = value.get<long long>();
        else
            foreign_[key] = value.dump(); // not ours to read, but kept in the file
    }
    // A declared key holding another kind of value leaves values_, so the getters return their
    // fallback while the file keeps the old value. For a key declared as Text with 5 in the file,
    // isText is false, other is true, and the 5 stays in foreign_ until a set call replaces it.
    for (const auto& [key, kind] : declared_) {
        auto it = values_.find(key);
        const bool isText = it != values_.end() && std::holds_alternative<std::string>(it->second);
        const bool other = it != values_.end() ? (kind == Kind::Text) != isText : foreign_.count(key) != 0;
        if (!other) continue;
        if (it != values_.end()) {
            foreign_[key] = doc[key].dump();
            values_.erase(it);
        }
        const auto& v = doc[key];
        log_.line("prefs: \"" + key + "\" holds " + (v.is_array() || v.is_object() ? "an " : "a ") +
                  v.type_name() + ", not " + (kind == Kind::Text ? "a text" : "a whole number") +
                  "; read as missing");
    }
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

long long Prefs::getInt(const std::string& key, long long fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<long long>(&it->second)) return *i;
    return fallback;
}

void Prefs::setString(const std::string& key, const std::string& value) {
    // Drops an unreadable value of the same key, so that the key stays in one map only.
    foreign_.erase(key);
    values_[key] = value;
    save();
}

void Prefs::setInt(const std::string& key, long long value) {
    foreign_.erase(key);
    values_[key] = value;
    save();
}

nlohmann::json Prefs::toJson() const {
    auto doc = nlohmann::json::object();
    for (const auto& [key, text] : foreign_)
        doc[key] = nlohmann::json::parse(text);
    for (const auto& entry : values_)
        std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
    return doc;
}

// Over the size limit, only the declared keys are kept: the rest goes, with one log line.
bool Prefs::fitOrDropForeign(std::string& text) {
    if (text.size() <= kMaxBytes) return true;
    std::size_t dropped = 0;
    const auto dropUndeclared = [&](auto& values) {
        for (auto it = values.begin(); it != values.end();)
            it = declared_.count(it->first) ? std::next(it) : (++dropped, values.erase(it));
    };
    dropUndeclared(foreign_);
    dropUndeclared(values_);
    // The text is built again from the reduced maps and measured again. On false, save() returns
    // before it opens the temporary file.
    text = toJson().dump() + "\n";
    if (text.size() > kMaxBytes) {
        log_.line("prefs: not writing " + path_ + ": the game's own values alone pass " +
                  std::to_string(kMaxBytes) + " bytes");
        return false;
    }
    log_.line("prefs: " + path_ + " would pass " + std::to_string(kMaxBytes) + " bytes; dropped " +
              std::to_string(dropped) + " values the game does not use");
    return true;
}

void Prefs::save() {
    if (path_.empty() || readOnly_) return;
    std::error_code ec;
    // A linked file is written where it lives, so the link stays; anything but a plain file is left be.
    const auto found = linkTarget(path_);
    if (!found || (fs::exists(*found, ec) && !fs::is_regular_file(*found, ec))) {
        log_.line("prefs: cannot write " + path_ + ", it is not a plain file");
        return;
    }
    const fs::path& target = *found;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string text = toJson().dump() + "\n";
    if (!fitOrDropForeign(text)) return;
    if (replaceFile(target, {text}, true)) {
        if (onWritten) onWritten();
        return;
    }
    log_.line("prefs: cannot write " + path_);
}

} // namespace eng

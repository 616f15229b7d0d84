#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Log;

// Stored preferences: text and integer values by key, one JSON file, rewritten atomically on every
// change. A missing, unreadable or corrupt file reads as empty, with one log line.
class Prefs {
  public:
    using Value = std::variant<std::string, long long>;
    // Stored choices are flat; a file nested deeper is not a preferences file (writing its values
    // back would recurse as deep).
    static constexpr int kMaxDepth = 64;
    // Stored choices take a few bytes; a file far larger is not ours, and no write makes one.
    static constexpr std::size_t kMaxBytes = 1 << 20;
    enum class Kind { Text, Integer };

    Prefs(Log& log) : log_(log) {}
    // A key the game reads, and the kind it reads it as. A stored value of another kind reads as
    // missing (with one log line); when a write would pass kMaxBytes, these keys are the ones kept.
    // Declared before opening.
    void declare(const std::string& key, Kind kind) { declared_[key] = kind; }
    // Reads `path`; later changes are written there. An empty path keeps everything in memory. A
    // file without write permission is read and left as it is: changes are kept for the run only.
    void open(const std::string& path);
    // open(defaultPath()); with no home folder to hold it, everything is kept in memory.
    void openDefault();
    // Starts from `values` (a JSON object) and keeps every change in memory: a replayed run uses
    // the values it was recorded with and never touches the player's file.
    void openInMemory(const nlohmann::json& values);
    // Starts from the values in `path` and keeps every change in memory; writes nothing, also beside
    // a broken file.
    void openCopy(const std::string& path);
    // $XDG_CONFIG_HOME/first-numbers/prefs.json, or under ~/.config; a relative folder in either
    // variable is ignored, as the XDG rules say. Empty when there is no home at all.
    static std::string defaultPath();

    // A key stored with a value of any kind, also one this game does not read.
    bool has(const std::string& key) const {
        return values_.count(key) != 0 || (foreign_.count(key) != 0 && !declared_.count(key));
    }
    // A missing key, or a value of the other kind, reads as `fallback`.
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    long long getInt(const std::string& key, long long fallback = 0) const;
    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, long long value);
    const std::map<std::string, Value>& values() const { return values_; }
    nlohmann::json toJson() const;
    // Called after every write that reached the file (a web page copies the folder into the
    // browser's storage then).
    std::function<void()> onWritten;

  private:
    void save();
    void read(const std::string& path, bool keepBroken);
    void take(const nlohmann::json& doc);
    bool fitOrDropForeign(std::string& text);

    Log& log_;
    std::string path_;
    std::map<std::string, Value> values_;
    std::map<std::string, std::string> foreign_; // values of other kinds as JSON text, written back untouched
    std::map<std::string, Kind> declared_;
    bool readOnly_ = false;
};

} // namespace eng

#pragma once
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

    Prefs(Log& log) : log_(log) {}
    // Reads `path`; later changes are written there. An empty path keeps everything in memory.
    void open(const std::string& path);
    // Starts from `values` (a JSON object) and keeps every change in memory: a replayed run uses
    // the values it was recorded with and never touches the player's file.
    void openInMemory(const nlohmann::json& values);
    // Starts from the values in `path` and keeps every change in memory; writes nothing, also beside
    // a broken file.
    void openCopy(const std::string& path);
    static std::string defaultPath(); // $XDG_CONFIG_HOME/first-numbers/prefs.json (or ~/.config)

    // A key stored with a value of any kind, also one this game does not read.
    bool has(const std::string& key) const { return values_.count(key) != 0 || foreign_.count(key) != 0; }
    // A missing key, or a value of the other kind, reads as `fallback`.
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    long long getInt(const std::string& key, long long fallback = 0) const;
    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, long long value);
    const std::map<std::string, Value>& values() const { return values_; }
    nlohmann::json toJson() const;

  private:
    void save();
    void read(const std::string& path, bool keepBroken);
    void take(const nlohmann::json& doc);

    Log& log_;
    std::string path_;
    std::map<std::string, Value> values_;
    std::map<std::string, std::string> foreign_; // values of other kinds as JSON text, written back untouched
};

} // namespace eng

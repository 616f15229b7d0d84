#pragma once
#include "LoadContext.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Engine;
class SceneObject;
struct Clip;

// Every data file and asset is read through one asset root. Paths are relative to it and may not
// leave it.
class AssetStore {
public:
    explicit AssetStore(Engine& engine) : engine_(engine) {}
    void setRoot(const std::string& dir);
    const std::string& root() const { return root_; }
    static std::string defaultRoot(); // the installed assets folder

    // Relative, no "..", no absolute path, no backslash.
    static bool isSafeRelative(const std::string& path);
    std::string fullPath(const std::string& rel) const;
    bool exists(const std::string& rel) const;
    std::optional<std::string> readText(const std::string& rel) const;
    // A JSON file, or LoadError naming the file (and line, for a syntax error).
    nlohmann::json readJson(const std::string& rel) const;

    // Cached loaders; a fault throws LoadError naming the file and the JSON path.
    std::shared_ptr<const SceneObject> prototype(const std::string& name, LoadContext& ctx); // templates/NAME.json
    std::shared_ptr<const Clip> clip(const std::string& name, LoadContext& ctx);             // clips/NAME.json
    float soundLength(const std::string& rel, LoadContext& ctx);                             // seconds
    // A named text style from materials.json, or null. A broken materials.json reads as empty here;
    // materialsError() says why, for the loader to refuse the file that names a material.
    const nlohmann::json* material(const std::string& name);
    const std::string& materialsError() { material(""); return materialsError_; }
    // Width / height of a picture (SVG or PNG), read once; 1 with a log line when it cannot be read.
    float pictureAspect(const std::string& rel);

    void clearCaches();

private:
    Engine& engine_;
    std::string root_;
    std::map<std::string, std::shared_ptr<const SceneObject>> prototypes_;
    std::map<std::string, bool> loading_; // template names being read, against cycles
    std::map<std::string, std::shared_ptr<const Clip>> clips_;
    std::map<std::string, float> soundLengths_;
    std::map<std::string, float> pictureAspects_;
    std::optional<nlohmann::json> materials_;
    std::string materialsError_;
};

} // namespace eng

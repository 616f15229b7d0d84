#pragma once
#include "platform/core/LoadContext.h"
#include "platform/core/Math.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Engine;
class SceneObject;
struct Clip;

// What a font material sets of a label; the label keeps its own values for the rest.
struct FontMaterial {
    std::optional<std::string> font; // asset path
    std::optional<Color> face, outline;
    std::optional<float> outlineWidth; // fraction of the font size
};

// Every data file and asset is read through one asset root. Paths are relative to it and may not
// leave it.
class AssetStore {
  public:
    explicit AssetStore(Engine& engine) : engine_(engine) {}
    void setRoot(const std::string& dir);
    const std::string& root() const { return root_; }

    // Relative, no "..", no absolute path, no backslash.
    static bool isSafeRelative(const std::string& path);
    std::string fullPath(const std::string& rel) const;
    bool exists(const std::string& rel) const;
    std::optional<std::string> readText(const std::string& rel) const;
    // A JSON file, or LoadError naming the file (and line, for a syntax error).
    nlohmann::json readJson(const std::string& rel) const;

    // Cached loaders; a fault throws LoadError naming the file and the JSON path.
    std::shared_ptr<const SceneObject> prototype(const std::string& name,
                                                 LoadContext& ctx);              // templates/NAME.json
    std::shared_ptr<const Clip> clip(const std::string& name, LoadContext& ctx); // clips/NAME.json
    float soundLength(const std::string& rel, LoadContext& ctx);                 // seconds
    // A named text style of materials.json, read once; null, with `error` naming the file and the
    // place in it, when the style is missing or broken.
    const FontMaterial* fontMaterial(const std::string& name, std::string& error);
    // Width / height of a picture (SVG or PNG), read once; 1 with a log line when it cannot be read.
    float pictureAspect(const std::string& rel);

    void clearCaches();

  private:
    Engine& engine_;
    std::string root_;
    std::map<std::string, std::shared_ptr<const SceneObject>> prototypes_;
    std::set<std::string> loading_; // template names being read, against cycles and deep nesting
    std::map<std::string, std::shared_ptr<const Clip>> clips_;
    std::map<std::string, float> soundLengths_;
    std::map<std::string, float> pictureAspects_;
    struct ReadMaterial {
        std::optional<FontMaterial> style;
        std::string error;
    };
    ReadMaterial readFontMaterial(const std::string& name);
    std::optional<nlohmann::json> materials_;
    std::string materialsError_;
    std::map<std::string, ReadMaterial> fontMaterials_;
};

} // namespace eng

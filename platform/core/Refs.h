#pragma once
#include <memory>
#include <string>

namespace eng {

class SceneObject;
struct Clip;

// Asset references held by component fields. Paths are relative to the asset root.
struct SpriteRef {
    std::string path; // "sprites/balloons/balloon_red.svg"; empty: none
    bool empty() const { return path.empty(); }
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

struct SoundRef {
    std::string path; // "sounds/tr/1.ogg"
    float length = 0; // seconds, read from the file at load
    bool empty() const { return path.empty(); }
    friend bool operator==(const SoundRef& a, const SoundRef& b) { return a.path == b.path; }
};

// A font file (TTF).
struct FontRef {
    std::string path; // "fonts/Andika-Bold.ttf"
    bool empty() const { return path.empty(); }
    friend bool operator==(const FontRef&, const FontRef&) = default;
};

// A named text style of assets/materials.json (font, face and outline colour).
struct FontMaterialRef {
    std::string name;
    bool empty() const { return name.empty(); }
    friend bool operator==(const FontMaterialRef&, const FontMaterialRef&) = default;
};

struct ClipRef {
    std::string name; // assets/clips/NAME.json
    std::shared_ptr<const Clip> clip;
    bool empty() const { return !clip; }
};

// An object template (assets/templates/NAME.json), written "@NAME" in scene files. Cloning an object
// that refers to a template keeps referring to the same template.
struct TemplateRef {
    std::string name;
    std::shared_ptr<const SceneObject> proto;
    bool empty() const { return !proto; }
};

} // namespace eng

/*
 * Reads data files and assets from under one root directory, and caches picture aspects, font
 * styles and asset faults, failures included. Reads pass isSafeRelative and then fullPath into
 * readText, on which readJson and the cached look-ups build. checkAssets walks an object tree and
 * the loaded templates it names, and throws LoadError at the first asset with a fault. Cached
 * answers do not follow changes on disk; they stand until clearCaches, which setRoot also calls.
 */
#include "platform/core/AssetStore.h"

#include "platform/Engine.h"
#include "platform/core/AssetCheck.h"
#include "platform/core/Fields.h"
#include "platform/core/PictureSize.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneObject.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

void AssetStore::setRoot(const std::string& dir) {
    root_ = dir;
    // The caches are keyed by names relative to the root, so old entries would answer for files of
    // the previous one.
    clearCaches();
}

// Pointers handed out by fontMaterial lead into fontMaterials_ and dangle after this, so callers
// must ask for their styles again.
void AssetStore::clearCaches() {
    prototypes_.clear();
    clips_.clear();
    soundLengths_.clear();
    pictureAspects_.clear();
    materials_.reset();
    materialsError_.clear();
    fontMaterials_.clear();
    assetFaults_.clear();
}

bool AssetStore::isSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    // Compared part by part: "a..b" passes, while "a/../b" is refused even though it would stay
    // inside the root.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

std::string AssetStore::fullPath(const std::string& rel) const { return (fs::path(root_) / rel).string(); }

bool AssetStore::exists(const std::string& rel) const {
    std::error_code ec;
    // The error_code overload makes a failed look-up read as false instead of throwing.
    return isSafeRelative(rel) && fs::is_regular_file(fullPath(rel), ec);
}

std::optional<std::string> AssetStore::readText(const std::string& rel) const {
    if (!isSafeRelative(rel)) return std::nullopt;
    // Binary mode keeps the bytes exact, which pictures, sounds and byte offsets in JSON errors
    // depend on.
    std::ifstream in(fullPath(rel), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

nlohmann::json AssetStore::readJson(const std::string& rel) const {
    const auto text = readText(rel);
    if (!text) throw LoadError(rel + ": cannot read the file");
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // Turn the byte offset into a line and column a person can find.
        std::size_t line = 1, col = 1;
        for (std::size_t i = 0; i + 1 < e.byte && i < text->size(); ++i) {
            if ((*text)[i] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        throw LoadError(rel + ": line " + std::to_string(line) + ", column " + std::to_string(col) +
                        ": not valid JSON");
    } catch (const nlohmann::json::out_of_range& e) {
        // A number beyond double range ("1e400"); the parser gives no place but the number's text.
        const std::string what = e.what();
        // The library's message starts with its exception id in brackets; only the text after "] "
        // is kept.
        throw LoadError(rel + ": " + what.substr(what.find(']') + 2));
    }
}

// A failed read is cached like a good one, so its error comes back without another try. The
// pointer stays good as other styles are added, because std::map does not move its entries.
const FontMaterial* AssetStore::fontMaterial(const std::string& name, std::string& error) {
    auto it = fontMaterials_.find(name);
    if (it == fontMaterials_.end()) it = fontMaterials_.emplace(name, readFontMaterial(name)).first;
    error = it->second.error;
    return it->second.style ? &*it->second.style : nullptr;
}

AssetStore::ReadMaterial AssetStore::readFontMaterial(const std::string& name) {
    // Set to an empty object before the read, so the file is tried once until the caches are
    // cleared. If it is absent, each name is reported as not found; if it is broken, each name
    // gets materialsError_.
    if (!materials_) {
        materials_ = nlohmann::json::object();
        if (exists("materials.json")) {
            try {
                auto doc = readJson("materials.json");
                if (doc.is_object())
                    materials_ = std::move(doc);
                else
                    materialsError_ = "materials.json: /: expected an object of named styles";
            } catch (const LoadError& e) {
                materialsError_ = e.what();
            }
        }
    }
    if (!materialsError_.empty()) return {std::nullopt, materialsError_};
    const auto found = materials_->find(name);
    if (found == materials_->end())
        return {std::nullopt, "no font material \"" + name + "\" in materials.json"};
    LoadContext ctx(engine_, "materials.json");
    FontMaterial style;
    try {
        PathStep at(ctx, name);
        if (!found->is_object())
            ctx.fail("expected a style {\"font\", \"color\", \"outlineColor\", \"outlineWidth\"}");
        // A key that is absent leaves its optional empty, which tells the label to keep its own
        // value.
        for (const auto& [key, value] : found->items()) {
            PathStep k(ctx, key);
            if (key == "font") {
                FieldTraits<std::string>::load(value, style.font.emplace(), ctx);
                if (!exists(*style.font)) ctx.fail("no font \"" + *style.font + "\"");
            } else if (key == "color")
                FieldTraits<Color>::load(value, style.face.emplace(), ctx);
            else if (key == "outlineColor")
                FieldTraits<Color>::load(value, style.outline.emplace(), ctx);
            else if (key == "outlineWidth")
                FieldTraits<float>::load(value, style.outlineWidth.emplace(), ctx);
            else if (key != "comment")
                ctx.fail("unknown key \"" + key + "\"");
        }
    } catch (const LoadError& e) {
        // One bad key drops the whole style, so a half-read one is never returned.
        return {std::nullopt, e.what()};
    }
    return {style, ""};
}

float AssetStore::pictureAspect(const std::string& rel) {
    if (auto it = pictureAspects_.find(rel); it != pictureAspects_.end()) return it->second;
    float aspect = 1;
    const auto bytes = readText(rel);
    if (const auto size = bytes ? pictureSize(*bytes) : std::nullopt)
        aspect = size->x / size->y;
    else
        engine_.log.line("render: " + rel + ": no picture size to read, drawn square");
    // The fallback of 1 is stored too, so an unreadable picture is logged once and not at each
    // call. A picture 200 wide and 50 high gives 4.
    pictureAspects_[rel] = aspect;
    return aspect;
}

// Kinds other than Font and Picture are checked as sounds, so Template and Material must be
// resolved first, as checkAssets does.
std::string AssetStore::assetFault(AssetKind kind, const std::string& rel) {
    if (auto it = assetFaults_.find(rel); it != assetFaults_.end()) return it->second;
    const auto bytes = readText(rel);
    std::string fault = !bytes                       ? "cannot be read"
                        : kind == AssetKind::Font    ? fontFault(*bytes)
                        : kind == AssetKind::Picture ? pictureFault(*bytes)
                                                     : soundFault(*bytes);
    // The bytes are there at this point: a failed read has already set a fault.
    if (fault.empty() && checker_) fault = checker_->fault(kind, rel, *bytes);
    return assetFaults_[rel] = fault;
}

void AssetStore::checkAssets(const SceneObject& root, const std::string& file) {
    std::set<std::string> templatesSeen;
    // Held in a std::function because the lambda calls itself, for children and for templates.
    std::function<void(const SceneObject&, const std::string&)> walk;
    walk = [&](const SceneObject& obj, const std::string& in) {
        for (const auto& c : obj.components()) {
            const TypeInfo* type = Registry::typeOf(*c);
            if (!type) continue;
            for (const auto& field : type->fields) {
                // A lambda, so that the place is put into words only when there is a fault to
                // report.
                const auto where = [&] {
                    return file + ": " + in + obj.path() + ", " + type->name + "." + field.name + ": ";
                };
                field.assets(*c, [&](AssetKind kind, const std::string& name) {
                    std::string asset = name;
                    if (kind == AssetKind::Template) {
                        auto proto = prototypes_.find(name);
                        // Each template is walked once per call, which also ends the walk when
                        // templates name each other in a circle. One that is not in the cache is
                        // passed over. The prefix grows with each template entered, so a fault
                        // names the whole way to it.
                        if (proto != prototypes_.end() && templatesSeen.insert(name).second)
                            walk(*proto->second, in + "template \"" + name + "\" ");
                        return;
                    }
                    if (kind == AssetKind::Material) {
                        std::string error;
                        const FontMaterial* style = fontMaterial(name, error);
                        if (!style) throw LoadError(where() + error);
                        // A style without a font leaves the label's own, so there is no file to
                        // check here.
                        if (!style->font) return;
                        asset = *style->font;
                        // From here the style's font goes through the same check as a font named
                        // directly.
                        kind = AssetKind::Font;
                    }
                    if (const std::string fault = assetFault(kind, asset); !fault.empty())
                        throw LoadError(where() + "\"" + asset + "\": " + fault);
                });
            }
        }
        for (const auto& child : obj.children())
            walk(*child, in);
    };
    walk(root, "");
}

} // namespace eng

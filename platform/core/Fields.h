#pragma once
// How each field type of a component is read from a data file, written to the dump, and remapped
// when an object is cloned. A new field type adds one FieldTraits specialisation; one that holds
// object references gives `remap`, which cloning and the loader's resolving of references both use.
#include "platform/core/LoadContext.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Refs.h"

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

using json = nlohmann::json;

template <class T> struct FieldTraits; // undefined: a field of an unsupported type fails to compile

// The files a field refers to, as the asset check at scene load walks them: a template or material by
// name, every other kind by its asset path.
enum class AssetKind { Picture, Font, Sound, Material, Template };
using AssetVisitor = std::function<void(AssetKind, const std::string&)>;

// A JSON number as a float. Every float a data file gives is read through here: a number beyond
// float range would become infinity and fail far from the file (a physics assertion).
float finiteFloat(const json& number, LoadContext& ctx);

template <> struct FieldTraits<bool> {
    static constexpr const char* name = "bool";
    static void load(const json& j, bool& out, LoadContext& ctx);
    static json save(bool v) { return v; }
};
template <> struct FieldTraits<int> {
    static constexpr const char* name = "integer";
    static void load(const json& j, int& out, LoadContext& ctx);
    static json save(int v) { return v; }
};
template <> struct FieldTraits<float> {
    static constexpr const char* name = "number";
    static void load(const json& j, float& out, LoadContext& ctx);
    static json save(float v) { return v; }
};
template <> struct FieldTraits<std::string> {
    static constexpr const char* name = "text";
    static void load(const json& j, std::string& out, LoadContext& ctx);
    static json save(const std::string& v) { return v; }
};
template <> struct FieldTraits<Vec2> {
    static constexpr const char* name = "[x, y]";
    static void load(const json& j, Vec2& out, LoadContext& ctx);
    static json save(Vec2 v) { return json::array({v.x, v.y}); }
};
template <> struct FieldTraits<Vec3> {
    static constexpr const char* name = "[x, y, z]";
    static void load(const json& j, Vec3& out, LoadContext& ctx);
    static json save(Vec3 v) { return json::array({v.x, v.y, v.z}); }
};
template <> struct FieldTraits<Color> {
    static constexpr const char* name = "colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])";
    static void load(const json& j, Color& out, LoadContext& ctx);
    static json save(Color c);
};
template <> struct FieldTraits<ObjectRef> {
    static constexpr const char* name = "object path";
    static void load(const json& j, ObjectRef& out, LoadContext& ctx);
    static json save(const ObjectRef& v);
    static void remap(ObjectRef& v, const RemapTable& table);
};
template <> struct FieldTraits<TemplateRef> {
    static constexpr const char* name = "template (\"@NAME\")";
    static void load(const json& j, TemplateRef& out, LoadContext& ctx);
    static json save(const TemplateRef& v) { return v.empty() ? json() : json("@" + v.name); }
    static void assets(const TemplateRef& v, const AssetVisitor& visit) {
        if (!v.empty()) visit(AssetKind::Template, v.name);
    }
};
template <> struct FieldTraits<SpriteRef> {
    static constexpr const char* name = "sprite path";
    static void load(const json& j, SpriteRef& out, LoadContext& ctx);
    static json save(const SpriteRef& v) { return v.empty() ? json() : json(v.path); }
    static void assets(const SpriteRef& v, const AssetVisitor& visit) {
        if (!v.empty()) visit(AssetKind::Picture, v.path);
    }
};
template <> struct FieldTraits<FontRef> {
    static constexpr const char* name = "font path";
    static void load(const json& j, FontRef& out, LoadContext& ctx);
    static json save(const FontRef& v) { return v.empty() ? json() : json(v.path); }
    static void assets(const FontRef& v, const AssetVisitor& visit) {
        if (!v.empty()) visit(AssetKind::Font, v.path);
    }
};
template <> struct FieldTraits<SoundRef> {
    static constexpr const char* name = "sound path";
    static void load(const json& j, SoundRef& out, LoadContext& ctx);
    static json save(const SoundRef& v) { return v.empty() ? json() : json(v.path); }
    static void assets(const SoundRef& v, const AssetVisitor& visit) {
        if (!v.empty()) visit(AssetKind::Sound, v.path);
    }
};
template <> struct FieldTraits<ClipRef> {
    static constexpr const char* name = "clip name";
    static void load(const json& j, ClipRef& out, LoadContext& ctx);
    static json save(const ClipRef& v) { return v.empty() ? json() : json(v.name); }
};
template <> struct FieldTraits<FontMaterialRef> {
    static constexpr const char* name = "font material name";
    static void load(const json& j, FontMaterialRef& out, LoadContext& ctx);
    static json save(const FontMaterialRef& v) { return v.empty() ? json() : json(v.name); }
    static void assets(const FontMaterialRef& v, const AssetVisitor& visit) {
        if (!v.empty()) visit(AssetKind::Material, v.name);
    }
};

template <class T> struct FieldTraits<std::vector<T>> {
    static constexpr const char* name = "list";
    static void load(const json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail(std::string("expected a list of ") + FieldTraits<T>::name);
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            PathStep step(ctx, i);
            FieldTraits<T>::load(j[i], out[i], ctx);
        }
    }
    static json save(const std::vector<T>& v) {
        json a = json::array();
        for (const auto& e : v)
            a.push_back(FieldTraits<T>::save(e));
        return a;
    }
    static void remap(std::vector<T>& v, const RemapTable& table) {
        for (auto& e : v)
            remapField(e, table);
    }
    static void assets(const std::vector<T>& v, const AssetVisitor& visit) {
        if constexpr (requires(const T& e) { FieldTraits<T>::assets(e, visit); })
            for (const auto& e : v)
                FieldTraits<T>::assets(e, visit);
    }

  private:
    template <class E> static void remapField(E& e, const RemapTable& table) {
        if constexpr (requires { FieldTraits<E>::remap(e, table); }) FieldTraits<E>::remap(e, table);
    }
};

// Remaps references inside a cloned hierarchy; types without references are left as they are.
template <class T> void remapField(T& value, const RemapTable& table) {
    if constexpr (requires { FieldTraits<T>::remap(value, table); }) FieldTraits<T>::remap(value, table);
}

// The assets a field refers to; types that refer to none visit nothing.
template <class T> void fieldAssets(const T& value, const AssetVisitor& visit) {
    if constexpr (requires { FieldTraits<T>::assets(value, visit); }) FieldTraits<T>::assets(value, visit);
}

} // namespace eng

// Reading field values from data files; asset references are checked against the asset root.
#include "platform/core/Fields.h"

#include "platform/Engine.h"
#include "platform/core/AssetStore.h"
#include "platform/core/SceneObject.h"

#include <cstdio>

namespace eng {

void FieldTraits<bool>::load(const json& j, bool& out, LoadContext& ctx) {
    // Here and in the loaders below, the code after a failed check goes on as if the value were
    // good, so ctx.fail must not return.
    if (!j.is_boolean()) ctx.fail("expected true or false");
    out = j.get<bool>();
}

void FieldTraits<int>::load(const json& j, int& out, LoadContext& ctx) {
    if (!j.is_number_integer()) ctx.fail("expected an integer");
    // Read wide first, so that 3000000000 reaches the range check instead of being cut down to an
    // int.
    const auto v = j.get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) ctx.fail("integer out of range");
    out = static_cast<int>(v);
}

float finiteFloat(const json& number, LoadContext& ctx) {
    const double v = number.get<double>();
    // This has to come before the cast, because converting a double beyond float's range, such as
    // 1e39, is undefined.
    if (!fitsFloat(v)) ctx.fail("expected a finite number, between -3.4e38 and 3.4e38");
    return static_cast<float>(v);
}

void FieldTraits<float>::load(const json& j, float& out, LoadContext& ctx) {
    if (!j.is_number()) ctx.fail("expected a number");
    out = finiteFloat(j, ctx);
}

void FieldTraits<std::string>::load(const json& j, std::string& out, LoadContext& ctx) {
    if (!j.is_string()) ctx.fail("expected a text");
    out = j.get<std::string>();
}

namespace {
// Fills exactly n floats or fails; `what` is the form the message asks for. The caller's array
// must have room for n.
void numbers(const json& j, float* out, std::size_t n, LoadContext& ctx, const char* what) {
    if (!j.is_array() || j.size() != n) ctx.fail(std::string("expected ") + what);
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) ctx.fail(std::string("expected ") + what);
        PathStep at(ctx, i);
        out[i] = finiteFloat(j[i], ctx);
    }
}

// Returns -1 for a character that is not a hex digit; both cases are accepted.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

void FieldTraits<Vec2>::load(const json& j, Vec2& out, LoadContext& ctx) {
    float v[2];
    numbers(j, v, 2, ctx, "[x, y]");
    out = {v[0], v[1]};
}

void FieldTraits<Vec3>::load(const json& j, Vec3& out, LoadContext& ctx) {
    if (j.is_array() && j.size() == 2) { // z defaults to 0 in a 2D game
        float v[2];
        // The message still names the full three-number form, although two are enough.
        numbers(j, v, 2, ctx, "[x, y, z]");
        out = {v[0], v[1], 0};
        return;
    }
    float v[3];
    numbers(j, v, 3, ctx, "[x, y, z]");
    out = {v[0], v[1], v[2]};
}

void FieldTraits<Color>::load(const json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        const auto s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Starting at 1 leaves alpha opaque when only six digits, or three numbers below, are
            // given.
            float ch[4] = {1, 1, 1, 1};
            bool ok = true;
            // Seven characters give 3 channels and nine give 4, two digits each after the '#'.
            for (std::size_t i = 0; i < (s.size() - 1) / 2; ++i) {
                const int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
                // One bad digit keeps ok false for the rest of the loop; the channel computed from
                // it is then thrown away.
                ok = ok && hi >= 0 && lo >= 0;
                ch[i] = float(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {ch[0], ch[1], ch[2], ch[3]};
                return;
            }
        }
        ctx.fail(std::string("expected a ") + name);
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float v[4] = {1, 1, 1, 1};
        numbers(j, v, j.size(), ctx, name);
        out = {v[0], v[1], v[2], v[3]};
        return;
    }
    ctx.fail(std::string("expected a ") + name);
}

// Writes all four channels as "#rrggbbaa", which load reads back. Values outside 0 to 1 are
// clamped, and the others are rounded to the nearest of 256 steps, so 0.5 becomes 128, or "80".
json FieldTraits<Color>::save(Color c) {
    auto byte = [](float f) { return int(f < 0 ? 0 : f > 1 ? 255 : f * 255.0f + 0.5f); };
    // Room for '#', eight digits and the closing zero.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

void FieldTraits<ObjectRef>::load(const json& j, ObjectRef& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = ObjectRef();
        return;
    }
    if (!j.is_string() || j.get<std::string>().empty()) ctx.fail("expected an object path");
    // The path is handed to the context instead of being looked up here, so an object can be named
    // before it exists.
    out = ctx.deferRef(j.get<std::string>());
}

json FieldTraits<ObjectRef>::save(const ObjectRef& v) {
    const SceneObject* o = v.get();
    // An empty reference is saved as null, which load accepts as empty.
    return o ? json(o->path()) : json();
}

void FieldTraits<ObjectRef>::remap(ObjectRef& v, const RemapTable& table) {
    auto it = table.find(v.get());
    // A target that is not in the table is kept, so references to objects outside it stay as they
    // are.
    if (it != table.end()) v = ObjectRef(it->second);
}

void FieldTraits<TemplateRef>::load(const json& j, TemplateRef& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = TemplateRef();
        return;
    }
    // At least one character must follow the '@'. The size test comes first, so [0] is not reached
    // on an empty text. "@coin" gives the name "coin".
    if (!j.is_string() || j.get<std::string>().size() < 2 || j.get<std::string>()[0] != '@')
        ctx.fail(std::string("expected a ") + name);
    out.name = j.get<std::string>().substr(1);
    out.proto = ctx.engine.assets().prototype(out.name, ctx);
}

namespace {
std::string assetPath(const json& j, LoadContext& ctx, const char* what) {
    if (!j.is_string()) ctx.fail(std::string("expected a ") + what);
    const auto path = j.get<std::string>();
    // The path is checked to lie inside the assets folder before the store is asked whether the
    // file exists.
    if (!AssetStore::isSafeRelative(path))
        ctx.fail("\"" + path + "\" is not a path inside the assets folder");
    if (!ctx.engine.assets().exists(path)) ctx.fail("missing asset \"" + path + "\"");
    return path;
}

// A reference to an asset file; null clears it.
template <class Ref> void loadAssetRef(const json& j, Ref& out, LoadContext& ctx) {
    // Clearing first means null needs no more work, and a failed load leaves no old path behind.
    out = Ref();
    if (!j.is_null()) out.path = assetPath(j, ctx, FieldTraits<Ref>::name);
}
} // namespace

void FieldTraits<SpriteRef>::load(const json& j, SpriteRef& out, LoadContext& ctx) {
    loadAssetRef(j, out, ctx);
}

void FieldTraits<FontRef>::load(const json& j, FontRef& out, LoadContext& ctx) { loadAssetRef(j, out, ctx); }

void FieldTraits<SoundRef>::load(const json& j, SoundRef& out, LoadContext& ctx) {
    loadAssetRef(j, out, ctx);
    // The length is looked up only for a real path; after null the reference keeps its default.
    if (!out.empty()) out.length = ctx.engine.assets().soundLength(out.path, ctx);
}

void FieldTraits<ClipRef>::load(const json& j, ClipRef& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = ClipRef();
        return;
    }
    if (!j.is_string() || j.get<std::string>().empty()) ctx.fail(std::string("expected a ") + name);
    out.name = j.get<std::string>();
    out.clip = ctx.engine.assets().clip(out.name, ctx);
}

void FieldTraits<FontMaterialRef>::load(const json& j, FontMaterialRef& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = FontMaterialRef();
        return;
    }
    if (!j.is_string()) ctx.fail(std::string("expected a ") + name);
    out.name = j.get<std::string>();
    std::string error;
    // Only the name is kept in the field; asking for the material here makes a broken one fail at
    // load, with the store's own message.
    if (!ctx.engine.assets().fontMaterial(out.name, error)) ctx.fail(error);
}

} // namespace eng

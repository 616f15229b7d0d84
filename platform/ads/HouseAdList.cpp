/*
 * Reads the list of house ads from a JSON file and checks it completely, so that mistakes come out
 * at loading and not when an ad is shown. Each step into the document is noted in the load
 * context, which lets a failure name its place. Every picture must be readable and every ad must
 * lead to an existing scene before the list is returned.
 */
#include "platform/ads/HouseAdList.h"

#include "platform/Engine.h"
#include "platform/core/AssetCheck.h"
#include "platform/core/AssetStore.h"
#include "platform/core/Fields.h"
#include "platform/core/StrictKeys.h"

#include <initializer_list>

namespace eng {

namespace {

// `j` is an object of exactly the keys `known`, and perhaps a "comment".
void keysOf(const json& j, std::initializer_list<const char*> known, LoadContext& ctx, const char* what) {
    if (!j.is_object()) ctx.fail(std::string("expected ") + what);
    refuseUnknownKeys(j, ctx, known);
    // The callers index const JSON afterwards, which requires the key to exist, so a missing one
    // has to be refused here.
    for (const char* k : known)
        if (!j.contains(k)) ctx.fail(std::string("missing \"") + k + "\"");
}

std::string picture(const json& j, const char* key, LoadContext& ctx) {
    PathStep at(ctx, key);
    SpriteRef ref;
    FieldTraits<SpriteRef>::load(j[key], ref, ctx);
    if (ref.empty()) ctx.fail("expected a sprite path");
    // The file's bytes are examined now, but only the path is kept.
    const auto bytes = ctx.engine.assets().readText(ref.path);
    const std::string fault = bytes ? pictureFault(*bytes) : "cannot be read";
    if (!fault.empty()) ctx.fail("\"" + ref.path + "\": " + fault);
    return ref.path;
}

} // namespace

HouseAdList readHouseAdList(Engine& engine, const std::string& file) {
    const json doc = engine.assets().readJson(file);
    LoadContext ctx(engine, file);
    keysOf(doc, {"close", "ads"}, ctx, "{\"close\", \"ads\"}");
    HouseAdList list;
    list.close = picture(doc, "close", ctx);
    PathStep inAds(ctx, "ads");
    if (!doc["ads"].is_array()) ctx.fail("expected a list of house ads");
    for (std::size_t i = 0; i < doc["ads"].size(); ++i) {
        PathStep at(ctx, i);
        const json& a = doc["ads"][i];
        keysOf(a, {"scene", "banner", "fullScreen"}, ctx,
               "a house ad {\"scene\", \"banner\", \"fullScreen\"}");
        HouseAd ad;
        {
            PathStep scene(ctx, "scene");
            FieldTraits<std::string>::load(a["scene"], ad.scene, ctx);
            // Checked before the name is built into a file path for the lookup below.
            if (!Engine::isPlainSceneName(ad.scene))
                ctx.fail("\"" + ad.scene + "\" is not a plain scene name");
            if (!engine.assets().exists(Engine::sceneFile(ad.scene)))
                ctx.fail("no scene \"" + ad.scene + "\"");
        }
        ad.banner = picture(a, "banner", ctx);
        ad.fullScreen = picture(a, "fullScreen", ctx);
        list.ads.push_back(std::move(ad));
    }
    return list;
}

} // namespace eng

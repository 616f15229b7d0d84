/*
 * Builds object trees from scene and template JSON files. Both kinds of file go through
 * readObject, which recurses by way of readProperties for children. An object that names a
 * template starts as a copy of the prototype, which AssetStore::prototype reads once and caches,
 * and its own keys are then written over that copy. A LoadContext per file carries the place for
 * error messages and the object count, and the code after ctx.fail relies on it not returning.
 * References are resolved only after a file's whole tree has been built.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/Engine.h"
#include "platform/core/AssetStore.h"

#include <algorithm>

namespace eng {

namespace {

using json = nlohmann::json;

// Far beyond any real scene. Reading a file recurses once per level of objects and of templates read
// inside templates, and so do the later walks of the tree (clones, hooks, the dump): a deeper file
// is refused rather than let overflow the stack.
constexpr int maxObjectDepth = 100;            // objects within objects, template contents included
// The limit is on templates open at the same time, not on how many a file uses; a template already
// read comes from the cache and does not count.
constexpr std::size_t maxTemplateNesting = 20; // templates read while reading a template
// Objects one file may make, template contents included: a few small templates that each hold ten of
// the next would otherwise make millions.
constexpr std::size_t maxObjects = 100000;

// How deep and how large a tree of objects is: one level and one object for an object alone.
struct TreeSize {
    // The defaults describe an object without children, which is where the recursion of sizeOf
    // ends.
    int levels = 1;
    std::size_t objects = 1;
};

// Levels take the deepest branch and objects take the sum: a root with children B and C, where C
// has one child, gives 3 levels and 4 objects.
TreeSize sizeOf(const SceneObject& o) {
    TreeSize size;
    for (const auto& c : o.children()) {
        const TreeSize below = sizeOf(*c);
        size.levels = std::max(size.levels, 1 + below.levels);
        size.objects += below.objects;
    }
    return size;
}

// Exactly maxObjects is still accepted. A template's contents count once in the context of its own
// file and again, as a block, for each use in the file that names it.
void countObjects(std::size_t more, LoadContext& ctx) {
    ctx.objects += more;
    if (ctx.objects > maxObjects)
        ctx.fail("the file makes more than " + std::to_string(maxObjects) + " objects");
}

// The name an object will have, for messages about it: its keys are read in no set order.
std::string nameOf(const json& j, const std::string& otherwise) {
    // A missing name or one that is not a string gives the fallback instead of an error; reading
    // the "name" key itself deals with a wrong type.
    const auto it = j.find("name");
    return it != j.end() && it->is_string() ? it->get<std::string>() : otherwise;
}

// With mergeByType, an entry whose type the object already has changes that component and keeps
// the fields it does not mention; this is how an instance adjusts its template. Without it each
// entry makes a new component, so a plain object can hold two of one type.
void readComponents(const json& list, SceneObject& obj, LoadContext& ctx, bool mergeByType) {
    if (!list.is_array()) ctx.fail("expected a list of components");
    for (std::size_t i = 0; i < list.size(); ++i) {
        PathStep at(ctx, i);
        const json& j = list[i];
        if (!j.is_object()) ctx.fail("expected a component ({\"type\": ...})");
        if (!j.contains("type") || !j["type"].is_string()) ctx.fail("a component needs a \"type\"");
        const std::string type = j["type"].get<std::string>();
        NameStep named(ctx, type, true);
        Component* c = mergeByType ? obj.getByTypeName(type) : nullptr;
        if (!c) {
            auto made = ctx.engine.registry.create(type);
            if (!made) {
                // The extra step makes the message point at the "type" key rather than at the
                // whole component.
                PathStep t(ctx, "type");
                ctx.fail("unknown component \"" + type + "\"");
            }
            c = &obj.addComponent(std::move(made));
        }
        for (const auto& [key, value] : j.items()) {
            if (key == "type" || key == "comment") continue;
            PathStep k(ctx, key);
            if (key == "enabled") {
                // Handled before the field lookup because it belongs to every component, so a
                // registered field of this name would not be reached.
                FieldTraits<bool>::load(value, c->enabled, ctx);
                continue;
            }
            // Only fields that the type registers can be set, so a misspelt key stops the load
            // instead of being ignored.
            const FieldInfo* f = c->type().field(key);
            if (!f) ctx.fail("unknown field \"" + key + "\" of " + type);
            f->load(*c, value, ctx);
        }
    }
}

// Writes only the keys that are given, so an instance can change the size of its template's rect
// and keep the anchors.
void readRect(const json& j, RectLayout& r, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected a rect {anchorMin, anchorMax, pivot, size}");
    for (const auto& [key, value] : j.items()) {
        PathStep k(ctx, key);
        if (key == "anchorMin")
            FieldTraits<Vec2>::load(value, r.anchorMin, ctx);
        else if (key == "anchorMax")
            FieldTraits<Vec2>::load(value, r.anchorMax, ctx);
        else if (key == "anchor") { // one point for both
            // Keys are visited in sorted order, so "anchor" is applied before "anchorMax" and
            // "anchorMin", and either of those overrules it when both are given.
            FieldTraits<Vec2>::load(value, r.anchorMin, ctx);
            r.anchorMax = r.anchorMin;
        } else if (key == "pivot")
            FieldTraits<Vec2>::load(value, r.pivot, ctx);
        else if (key == "size")
            FieldTraits<Vec2>::load(value, r.size, ctx);
        else
            ctx.fail("unknown rect key \"" + key + "\"");
    }
}

// A number is a turn about z or a uniform scale; a list gives the axes.
void readAxes(const json& j, Vec3& out, LoadContext& ctx, bool uniform) {
    // A rotation of 45 becomes (0, 0, 45) and a scale of 2 becomes (2, 2, 2).
    if (j.is_number()) {
        const float v = finiteFloat(j, ctx);
        out = uniform ? Vec3{v, v, v} : Vec3{0, 0, v};
        return;
    }
    FieldTraits<Vec3>::load(j, out, ctx);
    // A scale of [2, 3] means x and y only, so z is set to 1 whatever the load left there.
    if (uniform && j.is_array() && j.size() == 2) out.z = 1;
}

// Applies each key to an object that already exists, new or copied from a template, and leaves the
// rest as it was. Children listed for an instance are added to those the template brought. The
// flag affects only how components are matched, and depth is the level of obj itself.
void readProperties(const json& j, SceneObject& obj, LoadContext& ctx, bool isTemplateInstance, int depth) {
    for (const auto& [key, value] : j.items()) {
        PathStep k(ctx, key);
        if (key == "template" || key == "comment") continue;
        if (key == "name") {
            FieldTraits<std::string>::load(value, obj.name, ctx);
            if (obj.name.empty() || obj.name.find('/') != std::string::npos)
                ctx.fail("an object name is not empty and has no \"/\"");
        } else if (key == "tag")
            FieldTraits<std::string>::load(value, obj.tag, ctx);
        else if (key == "shown") {
            bool shown = true;
            FieldTraits<bool>::load(value, shown, ctx);
            obj.setShown(shown);
        } else if (key == "position")
            FieldTraits<Vec3>::load(value, obj.transform.position, ctx);
        else if (key == "rotation")
            readAxes(value, obj.transform.rotation, ctx, false);
        else if (key == "scale")
            readAxes(value, obj.transform.scale, ctx, true);
        else if (key == "rect") {
            // An instance may have a rect from its template; replacing it would lose the values
            // that this file does not repeat.
            if (!obj.rect) obj.rect = std::make_unique<RectLayout>();
            readRect(value, *obj.rect, ctx);
        } else if (key == "components")
            readComponents(value, obj, ctx, isTemplateInstance);
        else if (key == "children") {
            if (!value.is_array()) ctx.fail("expected a list of objects");
            for (std::size_t i = 0; i < value.size(); ++i) {
                PathStep at(ctx, i);
                readObject(value[i], obj, ctx, depth + 1);
            }
        } else {
            ctx.fail("unknown key \"" + key + "\"");
        }
    }
}

} // namespace

// Adds exactly one object to parent, or fails. The depth check comes first, so a file nested too
// deeply stops before it recurses further.
void readObject(const json& j, SceneObject& parent, LoadContext& ctx, int depth) {
    if (depth > maxObjectDepth)
        ctx.fail("objects are nested more than " + std::to_string(maxObjectDepth) + " deep");
    if (!j.is_object()) ctx.fail("expected an object");
    if (j.contains("template")) {
        std::shared_ptr<const SceneObject> proto;
        {
            PathStep t(ctx, "template");
            const json& name = j["template"];
            if (!name.is_string()) ctx.fail("expected a template name");
            proto = ctx.engine.assets().prototype(name.get<std::string>(), ctx);
            // Measured before the copy is made, so a template too deep or too large for this place
            // is refused without being cloned.
            const TreeSize size = sizeOf(*proto);
            // The template's root takes the current level, hence the - 1: at depth 99 a template
            // of 2 levels ends at 100 and passes, and one of 3 levels is refused.
            if (depth - 1 + size.levels > maxObjectDepth)
                ctx.fail("template \"" + name.get<std::string>() + "\" puts objects more than " +
                         std::to_string(maxObjectDepth) + " deep here");
            countObjects(size.objects, ctx);
        }
        // The prototype is shared and const, so the changes below go to this copy and other
        // instances do not see them.
        SceneObject& inst = parent.addChild(copyHierarchy(ctx.engine, *proto));
        // An instance needs no name of its own; messages then use the template's.
        NameStep named(ctx, nameOf(j, proto->name), false);
        readProperties(j, inst, ctx, true, depth);
        return;
    }
    if (!j.contains("name")) ctx.fail("an object needs a \"name\"");
    countObjects(1, ctx);
    SceneObject& obj = parent.addChild(std::make_shared<SceneObject>());
    NameStep named(ctx, nameOf(j, ""), false);
    readProperties(j, obj, ctx, false, depth);
}

std::unique_ptr<Scene> readSceneFile(Engine& engine, const std::string& name) {
    LoadContext ctx(engine, Engine::sceneFile(name));
    const json doc = engine.assets().readJson(ctx.file);
    if (!doc.is_object() || !doc.contains("objects")) ctx.fail("a scene is {\"objects\": [...]}");
    auto scene = std::make_unique<Scene>(engine, name);
    for (const auto& [key, value] : doc.items()) {
        PathStep k(ctx, key);
        if (key == "comment") continue;
        if (key != "objects") ctx.fail("unknown key \"" + key + "\"");
        if (!value.is_array()) ctx.fail("expected a list of objects");
        for (std::size_t i = 0; i < value.size(); ++i) {
            PathStep at(ctx, i);
            readObject(value[i], scene->root(), ctx);
        }
    }
    // Done after the loop, because an object may refer to one that comes later in the file.
    ctx.resolveRefs(scene->root(), false);
    // A check returns an empty string when the scene has what it needs, and otherwise the text of
    // the error.
    for (const auto& [by, check] : engine.registry.sceneChecks())
        if (const std::string lacks = check(name, scene->root()); !lacks.empty())
            throw LoadError(ctx.file + ": " + lacks);
    engine.assets().checkAssets(scene->root(), ctx.file);
    return scene;
}

std::shared_ptr<SceneObject> readTemplateFile(Engine& engine, const std::string& name) {
    LoadContext ctx(engine, "templates/" + name + ".json");
    const json doc = engine.assets().readJson(ctx.file);
    // At most two keys are allowed, and a second one has to be the comment.
    if (!doc.is_object() || !doc.contains("object") || doc.size() > 2 ||
        (doc.size() == 2 && !doc.contains("comment")))
        ctx.fail("a template is {\"object\": {...}}");
    // readObject adds to a parent, so a temporary one receives the template's root.
    auto holder = std::make_shared<SceneObject>();
    {
        PathStep at(ctx, "object");
        readObject(doc["object"], *holder, ctx);
    }
    // readObject has added one child or thrown, so front() exists. Removing it leaves a root
    // without a parent that can outlive the holder.
    auto root = holder->removeChild(holder->children().front().get());
    ctx.resolveRefs(*root, true);
    return root;
}

// Returns the cached tree or reads the file. Reading a template that uses another comes back here
// through readObject, with loading_ holding the names still being read.
std::shared_ptr<const SceneObject> AssetStore::prototype(const std::string& name, LoadContext& ctx) {
    if (!Engine::isPlainSceneName(name)) ctx.fail("\"" + name + "\" is not a plain template name");
    if (auto it = prototypes_.find(name); it != prototypes_.end()) return it->second;
    // If a uses b and b uses a, the second request for a finds it still in loading_ and stops what
    // would be endless recursion.
    if (loading_.count(name)) ctx.fail("template \"" + name + "\" contains itself");
    if (loading_.size() >= maxTemplateNesting)
        ctx.fail("templates are nested more than " + std::to_string(maxTemplateNesting) + " deep");
    // Inserted before the file is read, so that nested calls see it.
    loading_.insert(name);
    try {
        auto proto = readTemplateFile(engine_, name);
        loading_.erase(name);
        // Stored only once reading has succeeded, so a template that failed is read again at the
        // next request.
        return prototypes_[name] = proto;
    } catch (const LoadError& e) {
        // Removed on failure too; otherwise the next use would be reported as a template
        // containing itself.
        loading_.erase(name);
        // Reported again through the caller's context, so the message gives the place that uses
        // the template as well as the error inside it.
        ctx.fail(std::string("in template \"") + name + "\": " + e.what());
    }
}

} // namespace eng

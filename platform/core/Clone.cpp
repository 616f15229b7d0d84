// Cloning of objects and templates, with references inside the clone remapped to the clone.
#include "platform/Engine.h"
#include "platform/core/Scene.h"

namespace eng {

namespace {

// First pass: builds the objects and newly created components, leaving the registered fields for
// later. The table maps each source object to its copy, and the pairs list the components still to
// be filled.
std::shared_ptr<SceneObject> copyTree(Engine& engine, const SceneObject& src, RemapTable& table,
                                      std::vector<std::pair<Component*, const Component*>>& pairs) {
    auto dst = std::make_shared<SceneObject>(src.name);
    table[&src] = dst.get();
    dst->tag = src.tag;
    dst->transform = src.transform;
    if (src.rect) dst->rect = std::make_unique<RectLayout>(*src.rect);
    dst->setShown(src.shownSelf());
    for (const auto& c : src.components()) {
        const TypeInfo* info = Registry::typeOf(*c);
        // A component without type information is reported and left out; the rest of the tree is
        // still copied.
        if (!info) {
            engine.fault("cannot clone an unregistered component on " + src.path());
            continue;
        }
        auto copy = info->create();
        Component& added = dst->addComponent(std::move(copy));
        added.enabled = c->enabled;
        pairs.emplace_back(&added, c.get());
    }
    for (const auto& ch : src.children())
        dst->addChild(copyTree(engine, *ch, table, pairs));
    return dst;
}

} // namespace

std::shared_ptr<SceneObject> copyHierarchy(Engine& engine, const SceneObject& src) {
    RemapTable table;
    std::vector<std::pair<Component*, const Component*>> pairs;
    auto root = copyTree(engine, src, table, pairs);
    // Fields wait until the tree is complete, since one on the root may refer to a child that
    // copyTree reaches later. Each is copied first and remapped second: the copied reference still
    // names the source object, which is the key the table holds.
    for (auto& [to, from] : pairs) {
        for (const auto& f : to->type().fields) {
            f.copy(*to, *from);
            f.remap(*to, table);
        }
    }
    return root;
}

SceneObject* Scene::clone(const SceneObject& source, SceneObject* parent) {
    auto copy = copyHierarchy(engine_, source);
    return &(parent ? *parent : *root_).addChild(std::move(copy));
}

SceneObject* Scene::cloneAt(const SceneObject& source, Vec3 worldPosition, float rotationZ,
                            SceneObject* parent) {
    auto copy = copyHierarchy(engine_, source);
    // Placed before it joins the scene, so its onLoad steps see it where it will be.
    Vec2 local = worldPosition.xy();
    float z = worldPosition.z;
    if (parent) {
        // With a parent at x 10, unrotated and unscaled, a world x of 15 is 5 locally; an anchor
        // offset of 2 leaves position 3. Depth and rotation have the parent's subtracted too.
        local = parent->worldMatrix().inverse().apply(local) - copy->anchorOffsetIn(*parent);
        z -= parent->worldPosition().z;
    }
    copy->transform.position = {local.x, local.y, z};
    copy->transform.rotation.z = rotationZ - (parent ? parent->worldRotation() : 0.0f);
    return &(parent ? *parent : *root_).addChild(std::move(copy));
}

SceneObject* Scene::clone(const TemplateRef& t, SceneObject* parent) {
    // An empty reference is reported, and the caller gets null instead of an object.
    if (t.empty()) {
        engine_.fault("clone of an empty template reference");
        return nullptr;
    }
    return clone(*t.proto, parent);
}

SceneObject* Scene::cloneAt(const TemplateRef& t, Vec3 worldPosition, float rotationZ, SceneObject* parent) {
    if (t.empty()) {
        engine_.fault("clone of an empty template reference");
        return nullptr;
    }
    return cloneAt(*t.proto, worldPosition, rotationZ, parent);
}

} // namespace eng

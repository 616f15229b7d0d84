/*
 * Searches the object tree, queues removals and hands out onLoad calls. Destroying only records a
 * weak reference; the object leaves the tree in flushDestroys, so pointers into the tree survive
 * the rest of the frame's destroy calls. onLoad is held back until loadShown opens the scene,
 * after which loadShownBelow serves each branch that becomes shown.
 */
#include "platform/core/Scene.h"

#include "platform/Engine.h"

#include <algorithm>

namespace eng {

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), root_(std::make_shared<SceneObject>()) {
    // The root gets its scene by hand because it is never added through addChild; children take
    // theirs from the parent they join.
    root_->scene_ = this;
}

Scene::~Scene() = default;

namespace {
template <class Pred> SceneObject* firstShown(SceneObject& root, Pred pred) {
    SceneObject* found = nullptr;
    std::vector<SceneObject*> stack{&root};
    // Depth first, in tree order; hidden branches are skipped whole.
    while (!stack.empty() && !found) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->shownSelf()) continue;
        if (o != &root && pred(*o)) found = o;
        const auto& ch = o->children();
        // Pushed in reverse because the stack pops the last one first: with children A and B, A
        // and its whole branch come before B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            stack.push_back(it->get());
    }
    return found;
}
} // namespace

SceneObject* Scene::find(const std::string& name) const {
    return firstShown(*root_, [&](const SceneObject& o) { return o.name == name; });
}

SceneObject* Scene::findWithTag(const std::string& tag) const {
    return firstShown(*root_, [&](const SceneObject& o) { return o.tag == tag; });
}

std::vector<SceneObject*> Scene::findAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    firstShown(*root_, [&](const SceneObject& o) {
        if (o.tag == tag) out.push_back(const_cast<SceneObject*>(&o));
        // Never reporting a match keeps the walk going through every shown object.
        return false;
    });
    return out;
}

SceneObject* Scene::byPath(const std::string& path) const {
    // An empty path would otherwise match a top-level object whose name is empty.
    return path.empty() ? nullptr : root_->child(path);
}

void Scene::destroy(SceneObject* obj, float delay) {
    if (!obj || obj == root_.get()) return;
    if (delay <= 0)
        destroyNow_.push_back(obj->weak_from_this());
    else
        destroyLater_.push_back({obj->weak_from_this(), engine_.clock.time + delay});
}

bool Scene::destroyQueued(const SceneObject& obj) const {
    for (const auto& weak : destroyNow_) {
        const auto queued = weak.lock();
        // Climbs the raw parent links, so a child of a queued object counts as queued too. Delayed
        // destroys do not count until a flush moves them over.
        for (const SceneObject* o = &obj; queued && o; o = o->parent_)
            if (o == queued.get()) return true;
    }
    return false;
}

void Scene::flushDestroys() {
    const double now = engine_.clock.time;
    for (auto it = destroyLater_.begin(); it != destroyLater_.end();) {
        if (it->due <= now) {
            destroyNow_.push_back(it->obj);
            it = destroyLater_.erase(it);
        } else {
            ++it;
        }
    }
    // Taken out first, so a destroy requested during the removals lands in a fresh list and waits
    // for the next flush instead of changing the one being walked.
    auto list = std::move(destroyNow_);
    destroyNow_.clear();
    for (auto& weak : list) {
        auto obj = weak.lock();
        if (!obj || !obj->parent_) continue; // already gone with an ancestor
        // Routines hold plain pointers to their components, so they go before the object can be
        // freed. The pending mark covers the whole branch: anything still held elsewhere then
        // counts as not shown.
        engine_.routines.dropBelow(*obj);
        obj->visit([](SceneObject& o) { o.destroyPending_ = true; });
        obj->parent_->removeChild(obj.get());
    }
}

std::vector<Component*> Scene::componentsInOrder() const {
    std::vector<Component*> out;
    root_->visit([&](SceneObject& o) {
        for (const auto& c : o.components())
            out.push_back(c.get());
    });
    return out;
}

void Scene::loadShown() {
    loaded_ = true;
    loadShownBelow(*root_);
}

void Scene::loadShownBelow(SceneObject& obj) {
    if (!loaded_) return;
    // The order is fixed before any onLoad runs, since onLoad may add or move objects while the
    // tree would still be being walked.
    std::vector<SceneObject*> order;
    obj.visit([&](SceneObject& o) { order.push_back(&o); });
    for (SceneObject* o : order) {
        if (!o->shownInScene()) continue;
        // Index loop: onLoad may add components to its own object; one that hides its object holds
        // back the rest until it is shown again.
        for (std::size_t i = 0; i < o->components().size() && o->shownInScene(); ++i) {
            Component* c = o->components()[i].get();
            if (c->loaded_) continue;
            // Set before the call, so an onLoad that hides and shows its own object does not run a
            // second time.
            c->loaded_ = true;
            c->onLoad();
        }
    }
}

} // namespace eng

/*
 * Keeps the object tree and derives visibility, paths and world placement from it. Nothing derived
 * is cached: each question walks up the parents, so a tree edit has to read the old world position
 * and visibility before it changes a link. Edits then finish in settleShown, which compares old
 * and new visibility and either drops timed routines or has the scene load what became shown.
 */
#include "platform/core/SceneObject.h"

#include "platform/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/UiRoot.h"

#include <algorithm>
#include <cmath>

namespace eng {

SceneObject::~SceneObject() = default;

ObjectRef::ObjectRef(SceneObject* obj) {
    if (obj) ptr_ = obj->weak_from_this();
}

void SceneObject::setShown(bool shown) {
    if (shown_ == shown) return;
    // Read before the flag changes. Under a hidden ancestor both readings are false, so only the
    // flag changes and nothing is dropped or loaded.
    const bool was = shownInScene();
    shown_ = shown;
    settleShown(was);
}

void SceneObject::settleShown(bool wasShown) {
    if (!scene_) return;
    const bool now = shownInScene();
    if (wasShown && !now) scene_->engine().routines.dropBelow(*this);
    if (!wasShown && now) scene_->loadShownBelow(*this);
}

bool SceneObject::shownInScene() const {
    if (!scene_ || destroyPending_) return false;
    // Follows parent_, not parent(), so hiding the scene root hides everything.
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->shown_) return false;
    return true;
}

// For "a/b" the first round takes "a" and moves begin to 2, the second takes "b" up to the end.
// Among children of the same name the first is followed, with no return to a later one if the rest
// of the path is missing there.
SceneObject* SceneObject::child(const std::string& nameOrPath) const {
    const SceneObject* at = this;
    std::size_t begin = 0;
    while (at) {
        const auto slash = nameOrPath.find('/', begin);
        const std::string part =
            nameOrPath.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
        const SceneObject* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next || slash == std::string::npos) return const_cast<SceneObject*>(next);
        at = next;
        begin = slash + 1;
    }
    return nullptr;
}

std::string SceneObject::path() const {
    std::string p = name;
    for (const SceneObject* o = parent(); o; o = o->parent())
        p = o->name + "/" + p;
    return p;
}

// A parent that has its own parent is returned. One without is the scene root if it has a scene,
// hence null; without a scene it is the top of a loose tree, such as a fresh copy, and counts as a
// real parent.
SceneObject* SceneObject::parent() const {
    // The scene's root is nobody's parent as far as the game can see.
    return parent_ && parent_->parent_ ? parent_ : (parent_ && !parent_->scene_ ? parent_ : nullptr);
}

namespace {
// The first two numbers are the turned x axis, the next two the y axis. A z turn of 90 at scale 1
// gives (0, 1) and (-1, 0); a y tilt of 60 halves the width, and one past 90 mirrors it.
Affine2 localMatrix(const Transform& t, Vec2 translation) {
    const float r = t.rotation.z * kDegToRad;
    // Tilting about x or y shows as a squash: a card turning about y narrows to an edge.
    const float sx = t.scale.x * std::cos(t.rotation.y * kDegToRad);
    const float sy = t.scale.y * std::cos(t.rotation.x * kDegToRad);
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, translation.x, translation.y};
}

bool hasUiParent(const SceneObject& o) { return o.parent() && o.parent()->isUi(); }
} // namespace

// A root with a UiRoot takes the screen size divided by its scale: 1600 pixels at scale 2 give
// 800. Below it, anchors 0 to 1 in a parent 800 wide with size.x -40 give 760, while equal anchors
// leave just `size`.
Vec2 SceneObject::uiSize() const {
    if (!rect) return {};
    if (!hasUiParent(*this)) {
        const UiRoot* root = get<UiRoot>();
        if (!root || !scene_) return rect->size;
        const ScreenInfo& s = scene_->engine().screen;
        const float k = root->scaleFor(float(s.width), float(s.height));
        return {float(s.width) / k, float(s.height) / k};
    }
    const Vec2 ps = parent()->uiSize();
    return {(rect->anchorMax.x - rect->anchorMin.x) * ps.x + rect->size.x,
            (rect->anchorMax.y - rect->anchorMin.y) * ps.y + rect->size.y};
}

Affine2 SceneObject::worldMatrix() const {
    // A UI root's own position, rotation and scale are ignored; only its pivot and size place it.
    if (rect && !hasUiParent(*this)) {
        const Vec2 size = uiSize(); // a UI root spans its canvas, origin bottom left
        return localMatrix(Transform{{}, {}, {1, 1, 1}}, {rect->pivot.x * size.x, rect->pivot.y * size.y});
    }
    const SceneObject* p = parent();
    const Affine2 local = localMatrix(transform, transform.position.xy() + (p ? anchorOffsetIn(*p) : Vec2{}));
    return p ? p->worldMatrix() * local : local;
}

Vec2 SceneObject::anchorOffsetIn(const SceneObject& p) const {
    if (!rect || !p.rect) return {};
    // The pivot sits relative to the anchor box in the parent's rectangle.
    const Vec2 ps = p.uiSize();
    const Vec2 pp = p.rect->pivot;
    // The parent's origin is its pivot, so that is subtracted. Both anchors at x = 1, in a parent
    // 800 wide with pivot 0.5, give (1 - 0.5) * 800 = 400, its right edge.
    return {(lerp(rect->anchorMin.x, rect->anchorMax.x, rect->pivot.x) - pp.x) * ps.x,
            (lerp(rect->anchorMin.y, rect->anchorMax.y, rect->pivot.y) - pp.y) * ps.y};
}

Vec3 SceneObject::worldPosition() const {
    const Vec2 xy = worldMatrix().apply({0, 0});
    // Depth is a plain sum up the tree, untouched by scale or rotation, which is why
    // setWorldPosition can add the z difference directly.
    float z = 0;
    for (const SceneObject* o = this; o; o = o->parent())
        z += o->transform.position.z;
    return {xy.x, xy.y, z};
}

void SceneObject::setWorldPosition(Vec3 p) {
    const Vec3 now = worldPosition();
    const SceneObject* par = parent();
    // Move by the world difference, seen in the parent's frame.
    const Vec2 d = par ? par->worldMatrix().inverse().applyLinear({p.x - now.x, p.y - now.y})
                       : Vec2{p.x - now.x, p.y - now.y};
    transform.position.x += d.x;
    transform.position.y += d.y;
    transform.position.z += p.z - now.z;
}

float SceneObject::worldRotation() const {
    float r = 0;
    for (const SceneObject* o = this; o; o = o->parent())
        r += o->transform.rotation.z;
    return r;
}

// Owner, type and list entry are in place before onLoad runs, so the component can already be
// found on its object. If the object is hidden or its scene not yet loaded, onLoad is left to the
// scene's later load.
Component& SceneObject::addComponent(std::unique_ptr<Component> c) {
    c->owner_ = this;
    if (!c->type_) c->type_ = Registry::typeOf(*c);
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (shownInScene() && scene_->loaded()) {
        ref.loaded_ = true;
        ref.onLoad();
    }
    return ref;
}

// Matches the exact registered name, so unlike get<T>() it does not find a component by its base
// class.
Component* SceneObject::getByTypeName(const std::string& type) const {
    for (const auto& c : components_)
        if (c->type_ && c->type_->name == type) return c.get();
    return nullptr;
}

SceneObject& SceneObject::addChild(std::shared_ptr<SceneObject> child, bool keepWorld) {
    // Both depend on the old ancestors, so they are read before the child is unlinked.
    const Vec3 world = child->worldPosition();
    const bool wasShown = child->shownInScene();
    if (child->parent_) child->parent_->removeChild(child.get());
    child->parent_ = this;
    SceneObject& ref = *child;
    children_.push_back(std::move(child));
    // Keeps the position only; rotation and scale remain local values and may look different under
    // the new parent.
    if (keepWorld) ref.setWorldPosition(world);
    if (scene_ && ref.scene_ != scene_) ref.attachTo(scene_);
    // Comes last, as it needs the new parent and scene. Between two shown places in one scene it
    // does nothing, so pending routines survive the move.
    ref.settleShown(wasShown);
    return ref;
}

void SceneObject::detach() {
    if (!parent() || !scene_) return;
    // Keeps the object alive between leaving the old parent and joining the root's children.
    auto self = shared_from_this();
    const Vec3 world = worldPosition();
    const bool wasShown = shownInScene();
    parent_->removeChild(this);
    scene_->root().children_.push_back(self);
    parent_ = &scene_->root();
    setWorldPosition(world);
    settleShown(wasShown);
}

// Clears only the parent link; the scene pointer stays, and settling visibility is left to
// addChild and detach once the object has its new place.
std::shared_ptr<SceneObject> SceneObject::removeChild(SceneObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto keep = *it;
    children_.erase(it);
    keep->parent_ = nullptr;
    return keep;
}

// Every object holds its own scene pointer, so the whole branch has to be updated.
void SceneObject::attachTo(Scene* scene) {
    visit([&](SceneObject& o) { o.scene_ = scene; });
}

} // namespace eng

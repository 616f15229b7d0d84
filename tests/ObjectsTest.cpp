// Objects and components: finding, handles, detaching and cloning.
#include "tests/EngineTestKit.h"

using namespace testkit;

namespace {

class ObjectsTest : public EngineTest {};

TEST_F(ObjectsTest, FindByNameAndTagSeesOnlyObjectsShownInTheScene) {
    auto& parent = add("parent");
    auto& child = add("child", &parent);
    child.tag = "mark";
    EXPECT_EQ(scene->find("child"), &child);
    EXPECT_EQ(scene->findWithTag("mark"), &child);
    // Being shown depends on the ancestors as well: hiding the parent is enough to take the child
    // out of the scene-wide searches.
    parent.setShown(false); // the child's own flag is still on
    EXPECT_EQ(scene->find("child"), nullptr);
    EXPECT_EQ(scene->findWithTag("mark"), nullptr);
    EXPECT_TRUE(scene->findAllWithTag("mark").empty());
    // Finding a child by name or path sees hidden ones.
    EXPECT_EQ(parent.child("child"), &child);
    // The parent is still hidden here, so the path lookups below go through a hidden branch.
    auto& grandchild = add("leaf", &child);
    EXPECT_EQ(parent.child("child/leaf"), &grandchild);
    EXPECT_EQ(scene->byPath("parent/child/leaf"), &grandchild);
    EXPECT_EQ(parent.child("child/none"), nullptr);
}

// The third argument of add, when false, leaves the Probe out. The tree is top (no Probe) with
// children a and b, and a1 under a, so the search downwards gives a, a1, b.
TEST_F(ObjectsTest, ComponentsAreFoundOnSelfFirstThenDepthFirst) {
    auto& top = add("top", nullptr, false);
    auto& a = add("a", &top);
    add("a1", &a);
    auto& b = add("b", &top);
    EXPECT_EQ(&top.getInChildren<Probe>()->object(), &a);
    EXPECT_EQ(top.getAllInChildren<Probe>().size(), 3u);
    EXPECT_EQ(top.getAllInChildren<Probe>()[1]->object().name, "a1"); // a's subtree before b
    EXPECT_EQ(&b.getInParents<Probe>()->object(), &b);
    // The bare object has no Probe, so the search upwards goes on to its parent a. For top there
    // is neither a Probe nor a parent, and the answer is null.
    EXPECT_EQ(add("bare", &a, false).getInParents<Probe>(), a.get<Probe>());
    EXPECT_EQ(top.getInParents<Probe>(), nullptr);
    EXPECT_EQ(top.getInChildren<Probe>(), a.get<Probe>());
}

TEST_F(ObjectsTest, HandlesTurnEmptyWhenTheObjectIsDestroyedAtTheEndOfTheFrame) {
    auto& holder = add("holder");
    auto& victim = add("victim");
    holder.get<Probe>()->target = eng::ObjectRef(&victim);
    // Destroying only takes effect when the frame ends, so code that runs later in the same frame
    // can still use the handle.
    scene->destroy(&victim);
    EXPECT_TRUE(holder.get<Probe>()->target); // still there until the frame ends
    frames();
    EXPECT_FALSE(holder.get<Probe>()->target);
    EXPECT_EQ(scene->find("victim"), nullptr);
}

TEST_F(ObjectsTest, DestroyAfterADelayCountsOnTheGameClock) {
    auto& victim = add("victim");
    eng::ObjectRef ref(&victim);
    engine.clock.rate = 0.5f;
    scene->destroy(&victim, 1.0f); // one game second: two real seconds at half speed
    // At 60 frames a second, 110 frames are about 1.83 real seconds, or 0.92 on the game clock,
    // short of the delay. The 12 more make 122 frames, about 1.02 game seconds, just past it.
    frames(110);
    EXPECT_TRUE(ref);
    frames(12);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectsTest, DetachTakesEffectAtOnceAndKeepsTheWorldPlace) {
    auto& parent = add("parent");
    parent.transform.position = {2, 3, 0};
    auto& child = add("child", &parent);
    child.transform.position = {1, 0, 0};
    // The child stood at (2, 3) + (1, 0) = (3, 3) in the world. Detaching must write that into its
    // own transform, as no parent adds to it any more, and no frame is run before the checks.
    child.detach();
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_FLOAT_EQ(child.worldPosition().x, 3);
    EXPECT_FLOAT_EQ(child.worldPosition().y, 3);
    EXPECT_EQ(parent.child("child"), nullptr);
}

TEST_F(ObjectsTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    auto& outside = add("outside");
    auto& original = add("original");
    auto& inner = add("inner", &original);
    // One reference points inside the cloned subtree and one outside it. The first must lead to
    // the copy's own inner object, or the copy would act on the original's child; the second must
    // stay as it is.
    original.get<Probe>()->target = eng::ObjectRef(&inner);
    original.get<Probe>()->value = 7;
    inner.get<Probe>()->target = eng::ObjectRef(&outside);
    original.transform.position = {1, 2, 0};

    eng::SceneObject* copy = scene->cloneAt(original, {5, 6, 0}, 30);
    ASSERT_NE(copy, nullptr);
    eng::SceneObject* copyInner = copy->child("inner");
    ASSERT_NE(copyInner, nullptr);
    EXPECT_EQ(copy->get<Probe>()->target.get(), copyInner);
    EXPECT_EQ(copy->get<Probe>()->value, 7);
    EXPECT_EQ(copyInner->get<Probe>()->target.get(), &outside);
    EXPECT_FLOAT_EQ(copy->worldPosition().x, 5);
    EXPECT_FLOAT_EQ(copy->worldRotation(), 30);
    // Placing the copy must not move the source.
    EXPECT_FLOAT_EQ(original.worldPosition().x, 1);
}

// A component with a field no scene file can set.
class Holder : public eng::Component {
  public:
    // A name with a shared prototype object; the test below builds it by hand.
    eng::TemplateRef prefab;
    int kept = 0;
    int scratch = 0; // not registered

    // Cloning goes by this list: a field left out of it starts at its default in the copy, as
    // scratch does.
    static void describe(eng::TypeBuilder<Holder>& t) {
        t.field("prefab", &Holder::prefab).field("kept", &Holder::kept);
    }
};

TEST_F(ObjectsTest, CloneCopiesRegisteredFieldsOnlyAndKeepsTemplateReferences) {
    FN_COMPONENT(engine.registry, Holder);
    auto& original = add("original");
    auto& holder = static_cast<Holder&>(original.addComponent(std::make_unique<Holder>()));
    holder.prefab = eng::TemplateRef{"star", std::make_shared<eng::SceneObject>("star")};
    holder.kept = 3;
    holder.scratch = 9;
    // The enabled flag is turned off to show that it is carried over too, though Holder's describe
    // doesn't list it.
    original.get<Probe>()->enabled = false;

    const Holder& copy = *scene->clone(original)->get<Holder>();
    EXPECT_EQ(copy.kept, 3);
    EXPECT_EQ(copy.scratch, 0); // as in a fresh load
    // Compares pointers: the copy shares the prototype and does not get a duplicate of it.
    EXPECT_EQ(copy.prefab.proto, holder.prefab.proto);
    EXPECT_EQ(copy.prefab.name, "star");
    EXPECT_FALSE(copy.object().get<Probe>()->enabled);
}

// At the source's own place, as a child keeping its local offsets, or at a given place under a parent.
TEST_F(ObjectsTest, CloneIsPlacedAsTheCallSays) {
    auto& original = add("original");
    original.transform.position = {1, 2, 0};
    auto& parent = add("parent");
    parent.transform.position = {10, 0, 0};
    parent.transform.rotation.z = 90;

    eng::SceneObject* own = scene->clone(original);
    EXPECT_EQ(own->parent(), nullptr);
    EXPECT_EQ(own->worldPosition(), (eng::Vec3{1, 2, 0}));
    eng::SceneObject* child = scene->clone(original, &parent);
    EXPECT_EQ(child->parent(), &parent);
    // Given just a parent, the clone keeps its local offset, so its world place follows from the
    // parent's shift and turn.
    EXPECT_EQ(child->transform.position, (eng::Vec3{1, 2, 0}));
    // Here the place is meant in the world, so the local offset has to be worked back through the
    // parent's shift of 10 and turn of 90 degrees: with counterclockwise turns, (4, 5) in the
    // world is (5, 6) under the parent, turned by -60. The rounding in this is why the checks
    // allow a small error.
    eng::SceneObject* placed = scene->cloneAt(original, {4, 5, 0}, 30, &parent);
    EXPECT_EQ(placed->parent(), &parent);
    EXPECT_NEAR(placed->worldPosition().x, 4, 1e-4f);
    EXPECT_NEAR(placed->worldPosition().y, 5, 1e-4f);
    EXPECT_FLOAT_EQ(placed->worldRotation(), 30);

    // A UI piece under a UI panel lands at the point asked for, whatever its anchors.
    auto& canvas = add("canvas", nullptr, false);
    canvas.rect = std::make_unique<eng::RectLayout>(eng::RectLayout{{0, 0}, {0, 0}, {0, 0}, {1280, 720}});
    auto& panel = add("panel", &canvas, false);
    panel.rect = std::make_unique<eng::RectLayout>(
        eng::RectLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}});
    auto& piece = add("piece", nullptr, false);
    // In a panel 400 wide, anchors at x = 0 and x = 1 are 400 units apart, so the same world point
    // needs a different offset for each. A clone that ignored the anchors would miss it.
    for (const eng::Vec2 anchor : {eng::Vec2{0, 0}, eng::Vec2{0.5f, 0.5f}, eng::Vec2{1, 0.25f}}) {
        piece.rect =
            std::make_unique<eng::RectLayout>(eng::RectLayout{anchor, anchor, {0.5f, 0.5f}, {50, 50}});
        eng::SceneObject* ui = scene->cloneAt(piece, {700, 300, 0}, 0, &panel);
        EXPECT_NEAR(ui->worldPosition().x, 700, 1e-3f) << anchor.x;
        EXPECT_NEAR(ui->worldPosition().y, 300, 1e-3f) << anchor.x;
    }
}

TEST_F(ObjectsTest, CloneGetsOnLoadAtOnceAndStartsInTheNextFrame) {
    auto& original = add("original");
    // Lets the original get through its own load and start first; after the clear, the events seen
    // are the clone's.
    frames();
    events().clear();
    eng::SceneObject* copy = scene->clone(original);
    EXPECT_EQ(eventsOf("original"), (std::vector<std::string>{"load"})); // the clone's, under its copied name
    // Events are logged under the object's name, so the new name separates the copy's later events
    // from the original's.
    copy->name = "copy";
    frames();
    const auto seen = eventsOf("copy");
    // Stops before the indexing below if too few events came.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "start");
    EXPECT_EQ(seen[1], "update");
}

TEST_F(ObjectsTest, CloneOfAHiddenObjectLoadsWhenShown) {
    auto& original = add("original");
    original.setShown(false);
    // The clone takes over the hidden state, so it gets no events while frames go by.
    eng::SceneObject* copy = scene->clone(original);
    copy->name = "copy";
    frames();
    EXPECT_TRUE(eventsOf("copy").empty());
    copy->setShown(true);
    // No frame runs after setShown, so load comes from that call itself, and start has not come
    // yet.
    EXPECT_EQ(eventsOf("copy"), (std::vector<std::string>{"load"}));
}

} // namespace

/*
 * Tests a button end to end: bindings are read from JSON text, taps go through the engine's
 * frames, and a counter component shows which operations ran. The fixture builds one button and
 * one counter, and each test binds them in its own way before it clicks.
 */
#include "platform/input/tests/InputFixture.h"

#include "platform/input/Button.h"

namespace eng::testing {
namespace {

// Adding and doubling give different totals when swapped, so the total also shows the order of the
// calls. One operation takes the argument and the other takes none.
class InputTestCounter : public Component {
  public:
    int total = 0;
    static void describe(TypeBuilder<InputTestCounter>& t) {
        t.op("add", &InputTestCounter::add).op("twice", &InputTestCounter::twice);
    }
    void add(int n) { total += n; }
    void twice() { total *= 2; }
};

class ButtonScene : public InputScene {
  protected:
    SceneObject& counterObject;
    SceneObject& buttonObject;

    // The panel is 100 x 100 around the window centre (640, 360), so it covers x 590 to 690 and y
    // 310 to 410. The counter type must be registered because loading a binding looks its
    // component up there.
    ButtonScene()
        : counterObject(object("counter")), buttonObject(panel(canvas("Canvas"), "ok", {0, 0}, {100, 100})) {
        FN_COMPONENT(engine.registry, InputTestCounter);
        add<InputTestCounter>(counterObject);
        add<Button>(buttonObject);
    }

    Button& button() { return *buttonObject.get<Button>(); }
    InputTestCounter& counter() { return *counterObject.get<InputTestCounter>(); }

    // Reads the button's bindings as a scene file would; the message of a refusal, or "".
    std::string bind(const char* text) {
        LoadContext ctx(engine, "scenes/ui.json");
        try {
            PathStep at(ctx, "onClick");
            button().type().field("onClick")->load(button(), json::parse(text), ctx);
            // Targets are resolved as a second step after the fields are read, as the object a
            // path names need not be known earlier.
            ctx.resolveRefs(scene().root(), false);
        } catch (const LoadError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(ButtonScene, ClickCallsEachBoundOperationInOrderWithItsArgument) {
    ASSERT_EQ(bind(R"([{"target": "counter", "component": "InputTestCounter", "op": "add", "arg": 3},
                       {"target": "counter", "component": "InputTestCounter", "op": "twice"}])"),
              "");
    tap(640, 360);
    // (0 + 3) * 2 = 6; the reverse order would give 3. The second tap gives (6 + 3) * 2 = 18.
    EXPECT_EQ(counter().total, 6);
    tap(640, 360);
    EXPECT_EQ(counter().total, 18);
    button().interactable = false;
    tap(640, 360);
    EXPECT_EQ(counter().total, 18);
    EXPECT_EQ(
        FieldTraits<UiBinding>::save(button().onClick[0]),
        json::parse(R"({"target": "counter", "component": "InputTestCounter", "op": "add", "arg": 3})"));
}

TEST_F(ButtonScene, ADriftingPressStillClicksWhenItLiftsOverTheButton) {
    ASSERT_EQ(bind(R"([{"target": "counter", "component": "InputTestCounter", "op": "add", "arg": 1}])"), "");
    frame({down(640, 360)});
    // The move is (40, -30), 50 pixels long against a threshold of 8 times the density. The button
    // has no drag hooks, so no drag begins and the release at (685, 325), still inside the panel,
    // clicks.
    frame({move(680, 330)}); // well past the drag threshold, still on the button
    frame({up(685, 325)});
    EXPECT_EQ(counter().total, 1);
}

TEST_F(ButtonScene, BadBindingsAreRefusedWithFileAndPlace) {
    // Each entry breaks one rule, and the message must name the innermost path step at fault. A
    // missing key is reported at the binding itself, since there is no key to point to. The string
    // "3" is not converted to a number.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"([3])",
         "scenes/ui.json: /onClick/0: expected a binding {\"target\", \"component\", \"op\", \"arg\"}"},
        {R"([{"target": "counter", "component": "Nope", "op": "add"}])",
         "scenes/ui.json: /onClick/0/component: unknown component type \"Nope\""},
        {R"([{"target": "counter", "component": "InputTestCounter", "op": "fly"}])",
         "scenes/ui.json: /onClick/0/op: InputTestCounter has no operation \"fly\""},
        {R"([{"target": "counter", "component": "InputTestCounter"}])",
         "scenes/ui.json: /onClick/0: a binding needs \"op\""},
        {R"([{"target": "counter", "component": "InputTestCounter", "op": "add", "arg": "3"}])",
         "scenes/ui.json: /onClick/0/arg: expected an integer"},
        {R"([{"target": "counter", "component": "InputTestCounter", "op": "add", "when": 1}])",
         "scenes/ui.json: /onClick/0/when: unknown binding key \"when\""},
        {R"([{"target": null, "component": "InputTestCounter", "op": "add"}])",
         "scenes/ui.json: /onClick/0/target: expected an object path"},
        {R"([{"target": "nobody", "component": "InputTestCounter", "op": "add"}])",
         "scenes/ui.json: /onClick/0/target: no object at \"nobody\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(bind(c.text), c.message);
    }
}

TEST_F(ButtonScene, UnreachableTargetIsAFaultNamingTheButtonAndTheOthersStillRun) {
    // Exists but has no counter. Loading accepts such a binding because it checks that the type is
    // registered, not that the target carries it; only the click finds out.
    object("plain");
    SceneObject& doomed = object("doomed");
    add<InputTestCounter>(doomed);
    ASSERT_EQ(bind(R"([{"target": "doomed", "component": "InputTestCounter", "op": "add", "arg": 1},
                       {"target": "plain", "component": "InputTestCounter", "op": "add", "arg": 1},
                       {"target": "counter", "component": "InputTestCounter", "op": "add", "arg": 5}])"),
              "");
    // Destroyed after its path was resolved, with a frame run before the tap, so the click meets a
    // reference whose object is gone.
    scene().destroy(&doomed);
    frame();
    tap(640, 360);
    EXPECT_TRUE(engine.log.contains("scene: Canvas/ok (Button): onClick[0]: the target object is gone"));
    EXPECT_TRUE(engine.log.contains("scene: Canvas/ok (Button): onClick[1]: plain has no InputTestCounter"));
    // Only the third binding adds, so 5 shows that neither fault stopped the loop.
    EXPECT_EQ(counter().total, 5);
}

} // namespace
} // namespace eng::testing

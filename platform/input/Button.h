#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <string>
#include <vector>

namespace eng {

// "On click call operation `op` of component `component` on object `target`", with an optional
// integer argument for operations that take one.
struct UiBinding {
    ObjectRef target;
    std::string component;
    std::string op;
    int arg = 0;
};

template <> struct FieldTraits<UiBinding> {
    static constexpr const char* name = "binding {\"target\", \"component\", \"op\", \"arg\"}";
    static void load(const json& j, UiBinding& out, LoadContext& ctx);
    static json save(const UiBinding& b);
    static void remap(UiBinding& b, const RemapTable& table) {
        FieldTraits<ObjectRef>::remap(b.target, table);
    }
};

// A UI button: a click on its element (or a child) calls its bindings, in order.
class Button : public Component {
  public:
    std::vector<UiBinding> onClick;
    bool interactable = true;

    static void describe(TypeBuilder<Button>& t) {
        t.field("onClick", &Button::onClick).field("interactable", &Button::interactable).receivesUi();
    }
    void onUiClick(const PointerEvent& e) override;
};

} // namespace eng

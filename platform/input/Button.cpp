/*
 * Reads, writes and runs the bindings a button calls when clicked. Loading checks a binding's
 * shape, component type and operation against the registry, so a misspelt name is refused at its
 * own path in the file. The click looks up object, component and operation afresh, because the
 * scene may have changed since loading.
 */
#include "platform/input/Button.h"

#include "platform/Engine.h"
#include "platform/core/EngineComponents.h"

namespace eng {

void FieldTraits<UiBinding>::load(const json& j, UiBinding& out, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail(std::string("expected a ") + name);
    for (const auto& [key, value] : j.items())
        if (key != "target" && key != "component" && key != "op" && key != "arg" && key != "comment") {
            PathStep at(ctx, key);
            ctx.fail("unknown binding key \"" + key + "\"");
        }
    for (const char* key : {"target", "component", "op"})
        if (!j.contains(key)) ctx.fail(std::string("a binding needs \"") + key + "\"");
    {
        PathStep at(ctx, "target");
        if (j["target"].is_null()) ctx.fail("expected an object path");
        FieldTraits<ObjectRef>::load(j["target"], out.target, ctx);
    }
    // Set by the component step and used by the op step, so the two must stay in this order. The
    // op step relies on ctx.fail throwing when the type is unknown.
    const TypeInfo* type = nullptr;
    {
        PathStep at(ctx, "component");
        FieldTraits<std::string>::load(j["component"], out.component, ctx);
        type = ctx.engine.registry.find(out.component);
        if (!type) ctx.fail("unknown component type \"" + out.component + "\"");
    }
    {
        PathStep at(ctx, "op");
        FieldTraits<std::string>::load(j["op"], out.op, ctx);
        if (!type->op(out.op)) ctx.fail(out.component + " has no operation \"" + out.op + "\"");
    }
    // Without "arg" the result is 0, even if `out` held another value before.
    out.arg = 0;
    if (j.contains("arg")) {
        PathStep at(ctx, "arg");
        FieldTraits<int>::load(j["arg"], out.arg, ctx);
    }
}

json FieldTraits<UiBinding>::save(const UiBinding& b) {
    return {{"target", FieldTraits<ObjectRef>::save(b.target)},
            {"component", b.component},
            {"op", b.op},
            {"arg", b.arg}};
}

void Button::onUiClick(const PointerEvent&) {
    // Input picks receivers by `enabled`, not by this flag, so a button switched off here still
    // takes the press.
    if (!interactable) return;
    // A call may change this list (or load a scene); the click runs the bindings it began with.
    const std::vector<UiBinding> bindings = onClick;
    // A binding that can't run is reported by its index and skipped; the later ones still run.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const UiBinding& b = bindings[i];
        const std::string where = "onClick[" + std::to_string(i) + "]";
        SceneObject* target = b.target.get();
        if (!target) {
            fault(where + ": the target object is gone");
            continue;
        }
        Component* c = target->getByTypeName(b.component);
        const OpInfo* op = c ? c->type().op(b.op) : nullptr;
        if (!c)
            fault(where + ": " + target->path() + " has no " + b.component);
        else if (!op)
            fault(where + ": " + b.component + " has no operation \"" + b.op + "\"");
        else
            op->call(*c, b.arg);
    }
}

void registerInputComponents(Registry& r) { FN_COMPONENT(r, Button); }

} // namespace eng

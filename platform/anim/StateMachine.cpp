/*
 * Reads and writes the states and transitions of an animation state machine and runs it. Setters
 * only record parameters in two maps; the late step looks through the transitions, enters at most
 * one target by handing its clip to the playback, and advances that clip. When the clip ends, the
 * state's follower is entered. State names are resolved by search at each use, and an unknown one
 * is reported as a fault while the machine carries on.
 */
#include "platform/anim/StateMachine.h"

#include "platform/Engine.h"
#include "platform/core/StrictKeys.h"

namespace eng {

namespace {
// `key` must be present in `j`; callers test for it or refuse the object first.
void readName(const json& j, const char* key, std::string& out, LoadContext& ctx) {
    PathStep at(ctx, key);
    FieldTraits<std::string>::load(j[key], out, ctx);
    if (out.empty()) ctx.fail("expected a state name");
}
} // namespace

void FieldTraits<AnimState>::load(const json& j, AnimState& out, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail(std::string("expected a ") + name);
    refuseUnknownKeys(j, ctx, {"name", "clip", "next"});
    if (!j.contains("name")) ctx.fail("a state needs a \"name\"");
    // Clears what `out` held before, so keys absent from the JSON end up at their defaults.
    out = AnimState();
    readName(j, "name", out.name, ctx);
    if (j.contains("clip")) {
        PathStep at(ctx, "clip");
        FieldTraits<ClipRef>::load(j["clip"], out.clip, ctx);
    }
    if (j.contains("next")) readName(j, "next", out.next, ctx);
}

json FieldTraits<AnimState>::save(const AnimState& s) {
    json j = {{"name", s.name}, {"clip", FieldTraits<ClipRef>::save(s.clip)}};
    // Left out when empty, since load refuses an empty "next".
    if (!s.next.empty()) j["next"] = s.next;
    return j;
}

void FieldTraits<AnimTransition>::load(const json& j, AnimTransition& out, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail(std::string("expected a ") + name);
    refuseUnknownKeys(j, ctx, {"from", "to", "trigger", "bool", "value"});
    out = AnimTransition();
    if (j.contains("from")) readName(j, "from", out.from, ctx);
    if (!j.contains("to")) ctx.fail("a transition needs a \"to\"");
    readName(j, "to", out.to, ctx);
    const bool trigger = j.contains("trigger");
    // Equal answers mean both keys or neither, and either case is refused. save relies on this
    // when it tells the two kinds apart by a non-empty trigger.
    if (trigger == j.contains("bool")) ctx.fail("a transition has either a \"trigger\" or a \"bool\"");
    const char* key = trigger ? "trigger" : "bool";
    {
        PathStep at(ctx, key);
        std::string& param = trigger ? out.trigger : out.boolParam;
        FieldTraits<std::string>::load(j[key], param, ctx);
        if (param.empty()) ctx.fail("expected a parameter name");
    }
    if (j.contains("value")) {
        PathStep at(ctx, "value");
        if (trigger) ctx.fail("\"value\" belongs to a \"bool\" transition");
        FieldTraits<bool>::load(j["value"], out.boolValue, ctx);
    }
}

json FieldTraits<AnimTransition>::save(const AnimTransition& t) {
    json j = {{"from", t.from}, {"to", t.to}};
    if (!t.trigger.empty())
        j["trigger"] = t.trigger;
    else {
        j["bool"] = t.boolParam;
        j["value"] = t.boolValue;
    }
    return j;
}

// The first state of that name wins. The pointer leads into `states` and holds only while that
// list is unchanged.
const AnimState* StateMachine::state(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Reports names that match no state, with their place, such as "transitions/2/to". Nothing is
// removed or corrected.
void StateMachine::checkNames() {
    auto check = [&](const std::string& name, const std::string& where) {
        if (!state(name)) faultOnce("no state \"" + name + "\" (" + where + ")");
    };
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const std::string at = "transitions/" + std::to_string(i);
        if (transitions[i].from != "*") check(transitions[i].from, at + "/from");
        check(transitions[i].to, at + "/to");
    }
    for (std::size_t i = 0; i < states.size(); ++i)
        if (!states[i].next.empty()) check(states[i].next, "states/" + std::to_string(i) + "/next");
    if (!initial.empty()) check(initial, "initial");
}

void StateMachine::start() {
    checkNames();
    if (states.empty()) return;
    // An `initial` that names no state falls back to the first listed.
    enter(!initial.empty() && state(initial) ? initial : states.front().name);
}

// List order is priority. It only looks, because stepsBySelf asks it too; lateUpdate clears the
// trigger. A trigger may lead to the current state and so restart its clip. A bool that was never
// set reads as false, so a transition waiting for false can apply at once.
const AnimTransition* StateMachine::due() const {
    for (const auto& t : transitions) {
        if (t.from != "*" && t.from != current_) continue;
        if (!t.trigger.empty()) {
            auto it = triggers_.find(t.trigger);
            if (it != triggers_.end() && it->second) return &t;
        } else if (getBool(t.boolParam) == t.boolValue && t.to != current_) {
            // Without the test against `current_`, a bool that keeps its value would restart the
            // clip on every step.
            return &t;
        }
    }
    return nullptr;
}

// An unknown name leaves the current state and its clip running. Entering the current state again
// plays its clip from the start, and an empty clip stops playback.
void StateMachine::enter(const std::string& name) {
    const AnimState* s = state(name);
    if (!s) {
        faultOnce("no state \"" + name + "\"");
        return;
    }
    current_ = s->name;
    playback_.play(s->clip);
}

void StateMachine::lateUpdate() {
    if (const AnimTransition* t = due()) {
        // Cleared before entering, so one setTrigger causes one transition at most.
        if (!t->trigger.empty()) triggers_[t->trigger] = false;
        enter(t->to);
    }
    if (!playback_.advance(*this, dt())) return; // also when an event took over: touch nothing
    // A true result means no event replaced the clip, so `current_` is still the state whose clip
    // ended. A trigger set by an event in this step waits, and is weighed next time from the state
    // entered here.
    const AnimState* s = state(current_);
    if (s && !s->next.empty()) enter(s->next);
}

bool StateMachine::usesParameter(const std::string& name, bool trigger) const {
    for (const auto& t : transitions)
        if ((trigger ? t.trigger : t.boolParam) == name) return true;
    return false;
}

// An unused name is reported but still stored.
void StateMachine::setTrigger(const std::string& name) {
    if (!usesParameter(name, true)) faultOnce("no transition takes the trigger \"" + name + "\"");
    triggers_[name] = true;
}

// A false entry counts the same as a missing one in due().
void StateMachine::resetTrigger(const std::string& name) { triggers_[name] = false; }

void StateMachine::setBool(const std::string& name, bool value) {
    if (!usesParameter(name, false)) faultOnce("no transition reads the bool \"" + name + "\"");
    bools_[name] = value;
}

bool StateMachine::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

} // namespace eng

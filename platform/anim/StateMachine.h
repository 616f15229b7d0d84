#pragma once
#include "platform/anim/ClipPlayback.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <map>
#include <string>
#include <vector>

namespace eng {

// One state of an animation state machine: the clip it plays, and where it goes when that ends.
struct AnimState {
    std::string name;
    ClipRef clip;     // may be empty: the state holds still
    std::string next; // state to enter when a non-looping clip ends; empty: stay
};

// A transition taken from `from` ("*" for any state) to `to` when its trigger is set, or when its bool
// parameter has the given value.
struct AnimTransition {
    std::string from = "*";
    std::string to;
    std::string trigger; // consumed when taken
    std::string boolParam;
    bool boolValue = true;
};

template <> struct FieldTraits<AnimState> {
    static constexpr const char* name = "state {\"name\", \"clip\", \"next\"}";
    static void load(const json& j, AnimState& out, LoadContext& ctx);
    static json save(const AnimState& s);
};
template <> struct FieldTraits<AnimTransition> {
    static constexpr const char* name = "transition {\"from\", \"to\", \"trigger\" | \"bool\", \"value\"}";
    static void load(const json& j, AnimTransition& out, LoadContext& ctx);
    static json save(const AnimTransition& t);
};

// Bool and trigger parameters select clips. Each late step (as with Animation) takes the first transition
// that applies (a trigger stays set until a transition takes it; a bool transition applies only outside its
// target state), enters that state with its clip from the start, then plays on; when a non-looping clip ends,
// the state's `next` follows.
class StateMachine : public Component {
  public:
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    std::string initial; // first state; empty: the first listed

    static void describe(TypeBuilder<StateMachine>& t) {
        t.field("states", &StateMachine::states)
            .field("transitions", &StateMachine::transitions)
            .field("initial", &StateMachine::initial);
    }
    void start() override;
    void lateUpdate() override;
    bool stepsBySelf() const override { return playback_.playing() || due(); }

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    const std::string& current() const { return current_; }

  private:
    const AnimState* state(const std::string& name) const;
    const AnimTransition* due() const;
    void enter(const std::string& name);
    void checkNames();
    bool usesParameter(const std::string& name, bool trigger) const;

    std::string current_;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    ClipPlayback playback_;
};

} // namespace eng

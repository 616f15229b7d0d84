#include "platform/anim/ClipPlayback.h"

#include "platform/Engine.h"
#include "platform/anim/Clip.h"
#include "platform/core/Registry.h"
#include "platform/render/Layout.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace eng {

namespace {

// The track's value at time t: linear between the keys around it, held before the first and after
// the last; "shown" takes the last key at or before t.
void sample(const Clip::Track& track, float t, float out[4]) {
    const auto& keys = track.keys;
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const Clip::Key& k) { return time < k.time; });
    if (next == keys.begin()) next = keys.begin() + 1; // before the first key: hold it
    const Clip::Key& a = *(next - 1);
    if (next == keys.end() || t <= a.time || track.property == Clip::Property::Shown) {
        std::copy(a.v, a.v + 4, out);
        return;
    }
    const float f = (t - a.time) / (next->time - a.time);
    for (int i = 0; i < 4; ++i)
        out[i] = lerp(a.v[i], next->v[i], f);
}

// All three axes, or the one the track names (its value is the track's only number).
void setAxes(Vec3& to, int axis, const float v[4]) {
    if (axis < 0)
        to = {v[0], v[1], v[2]};
    else
        (axis == 0 ? to.x : axis == 1 ? to.y : to.z) = v[0];
}

} // namespace

// What a step started with, to tell afterwards whether an event outlived it.
struct ClipPlayback::Step {
    std::weak_ptr<unsigned> run;
    unsigned generation;
    bool ownerGone() const { return run.expired(); }
    bool interrupted() const {
        const auto r = run.lock();
        return !r || *r != generation;
    }
};

void ClipPlayback::play(const ClipRef& clip, float from) {
    clip_ = clip;
    ++*run_;
    playing_ = !clip.empty();
    time_ = 0;
    fresh_ = playing_;
    if (playing_) setTime(from);
}

void ClipPlayback::stop() {
    playing_ = false;
    time_ = 0;
    fresh_ = false;
    ++*run_;
}

void ClipPlayback::setTime(float t) {
    ++*run_;
    fresh_ = true;
    t = std::max(t, 0.0f);
    if (clip_.clip) {
        const Clip& c = *clip_.clip;
        t = c.loop ? std::fmod(t, c.length) : std::min(t, c.length);
    }
    time_ = t;
}

bool ClipPlayback::advance(Component& owner, float dt) {
    if (!playing_ || !clip_.clip) return false;
    const std::shared_ptr<const Clip> clip = clip_.clip; // an event may replace clip_
    const Step step{run_, *run_};
    const float from = time_;
    const bool fromIncluded = fresh_;
    fresh_ = false;
    float to = from + std::max(dt, 0.0f);
    bool ended = false, wrapped = false;
    float afterWrap = 0;
    if (to >= clip->length) {
        if (clip->loop) {
            // Whole loops skipped in one long step fire their events once.
            wrapped = true;
            afterWrap = std::fmod(to - clip->length, clip->length);
            time_ = afterWrap;
        } else {
            ended = true;
            playing_ = false;
            time_ = clip->length;
        }
        to = clip->length;
    } else {
        time_ = to;
    }
    // The pose first, so that an event's own changes to the object win in this frame.
    if (!applyPose(owner, *clip, time_, step)) return false;
    if (!fire(owner, *clip, from, to, fromIncluded, step)) return false;
    if (wrapped && !fire(owner, *clip, 0, afterWrap, true, step)) return false;
    return ended;
}

bool ClipPlayback::applyPose(Component& owner, const Clip& clip, float t, const Step& step) {
    for (const auto& track : clip.tracks) {
        SceneObject* target = track.target.empty() ? &owner.object() : owner.object().child(track.target);
        if (!target) {
            faultOnce(owner, clip, "no child \"" + track.target + "\"");
            continue;
        }
        float v[4];
        sample(track, t, v);
        switch (track.property) {
        case Clip::Property::Position:
            setAxes(target->transform.position, track.axis, v);
            break;
        case Clip::Property::Rotation:
            setAxes(target->transform.rotation, track.axis, v);
            break;
        case Clip::Property::Scale:
            setAxes(target->transform.scale, track.axis, v);
            break;
        case Clip::Property::Color: {
            Color current;
            if (colorOf(*target, current))
                setColorOf(*target, {v[0], v[1], v[2], v[3]});
            else
                faultOnce(owner, clip, "\"" + target->path() + "\" has no sprite, image or label to colour");
            break;
        }
        case Clip::Property::Shown:
            target->setShown(v[0] >= 0.5f); // showing runs onLoad steps, which may do anything
            if (step.interrupted()) return false;
            break;
        }
    }
    return true;
}

bool ClipPlayback::fire(Component& owner, const Clip& clip, float from, float to, bool fromIncluded,
                        const Step& step) {
    for (const auto& e : clip.events) {
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !fromIncluded)) continue;
        std::vector<std::pair<Component*, const OpInfo*>> targets;
        for (const auto& c : owner.object().components())
            if (const OpInfo* op = c->type().op(e.op)) targets.emplace_back(c.get(), op);
        if (targets.empty()) faultOnce(owner, clip, "no component has the operation \"" + e.op + "\"");
        // Every component that has the operation hears the event, even if an earlier one stopped
        // or replaced the clip; only then does the step end. An event that hides the object ends
        // it too, as a hidden object plays nothing.
        const bool shown = owner.object().shownInScene();
        for (const auto& [component, op] : targets) {
            op->call(*component, e.arg);
            if (step.ownerGone()) return false;
        }
        if (step.interrupted() || (shown && !owner.object().shownInScene())) return false;
    }
    return true;
}

void ClipPlayback::faultOnce(Component& owner, const Clip& clip, const std::string& what) {
    owner.faultOnce("clip \"" + clip.name + "\": " + what);
}

} // namespace eng

// Reading clip files (format in Clip.h); every fault names the file and the JSON path.
#include "platform/anim/Clip.h"
#include "platform/core/AssetStore.h"
#include "platform/core/Fields.h"
#include "platform/core/StrictKeys.h"

#include <algorithm>
#include <sstream>

namespace eng {

namespace {

// Default stream formatting drops trailing zeros, so 0.5f reads "0.5 s" and 1.0f reads "1 s".
std::string seconds(float t) {
    std::ostringstream s;
    s << t << " s";
    return s.str();
}

// Serves event times and the clip length; key times have their own check in readKey. Zero passes.
float timeValue(const json& j, LoadContext& ctx) {
    float t = 0;
    FieldTraits<float>::load(j, t, ctx);
    if (t < 0) ctx.fail("a time is not negative");
    return t;
}

// What one accepted property spelling means for its keys. `values` counts the numbers after the
// time, `keyForm` is the shape quoted in faults, and an `axis` left out of a row stays -1, for all
// axes.
struct PropertyInfo {
    const char* name;
    Clip::Property property;
    std::size_t values;
    const char* keyForm;
    int axis = -1;
};

// A single-axis row shares its Property with the whole one and differs in taking one value and
// naming an axis. "position.y" thus gives Position, one value, axis 1, and its keys look like
// [0.5, 2].
constexpr PropertyInfo properties[] = {
    {"position", Clip::Property::Position, 3, "[time, x, y, z]"},
    {"rotation", Clip::Property::Rotation, 3, "[time, x, y, z] (degrees)"},
    {"scale", Clip::Property::Scale, 3, "[time, x, y, z]"},
    {"color", Clip::Property::Color, 4, "[time, r, g, b, a] (0 to 1)"},
    {"shown", Clip::Property::Shown, 1, "[time, 0 or 1]"},
    {"position.x", Clip::Property::Position, 1, "[time, x]", 0},
    {"position.y", Clip::Property::Position, 1, "[time, y]", 1},
    {"position.z", Clip::Property::Position, 1, "[time, z]", 2},
    {"rotation.x", Clip::Property::Rotation, 1, "[time, x] (degrees)", 0},
    {"rotation.y", Clip::Property::Rotation, 1, "[time, y] (degrees)", 1},
    {"rotation.z", Clip::Property::Rotation, 1, "[time, z] (degrees)", 2},
    {"scale.x", Clip::Property::Scale, 1, "[time, x]", 0},
    {"scale.y", Clip::Property::Scale, 1, "[time, y]", 1},
    {"scale.z", Clip::Property::Scale, 1, "[time, z]", 2},
};

// The result refers into the static table above, so readTrack may keep its address. There is no
// return after the fail call, which leaves by throwing.
const PropertyInfo& propertyNamed(const json& j, LoadContext& ctx) {
    std::string name;
    FieldTraits<std::string>::load(j, name, ctx);
    for (const auto& p : properties)
        if (name == p.name) return p;
    ctx.fail("unknown property \"" + name +
             "\" (position, rotation, scale, color or shown; one axis as position.x)");
}

// Refuses empty parts: "Card/Face" passes, while "/Face", "Card/" and "Card//Face" do not. The
// empty path passes, as it names the playing object itself; isClipName refuses it separately.
bool isChildPath(const std::string& path) {
    if (path.empty()) return true;
    return path.front() != '/' && path.back() != '/' && path.find("//") == std::string::npos;
}

// Reads one key against the property's row: "position" needs four numbers, the time included, and
// "position.x" two. A single-axis value lands in v[0] whatever its axis, which is where playback
// looks for it.
Clip::Key readKey(const json& j, const PropertyInfo& p, LoadContext& ctx) {
    const std::string expected = std::string("expected ") + p.keyForm;
    if (!j.is_array() || j.size() != 1 + p.values) ctx.fail(expected);
    for (const auto& v : j)
        if (!v.is_number()) ctx.fail(expected);
    // The path step lives only while one number is read, so a fault in reading names that number,
    // while the range checks below name the whole key.
    auto value = [&](std::size_t i) {
        PathStep at(ctx, i);
        return finiteFloat(j[i], ctx);
    };
    Clip::Key k;
    k.time = value(0);
    if (k.time < 0) ctx.fail("a key time is not negative");
    for (std::size_t i = 0; i < p.values; ++i)
        k.v[i] = value(i + 1);
    if (p.property == Clip::Property::Color)
        for (std::size_t i = 0; i < 4; ++i)
            if (k.v[i] < 0 || k.v[i] > 1) ctx.fail(expected);
    if (p.property == Clip::Property::Shown && k.v[0] != 0 && k.v[0] != 1) ctx.fail(expected);
    return k;
}

// Turns one track object into a Track. The property is settled before the keys, because its row
// decides how many numbers each key must hold.
Clip::Track readTrack(const json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected a track {\"target\", \"property\", \"keys\"}");
    refuseUnknownKeys(j, ctx, {"target", "property", "keys"});
    Clip::Track t;
    if (j.contains("target")) {
        PathStep at(ctx, "target");
        FieldTraits<std::string>::load(j["target"], t.target, ctx);
        if (!isChildPath(t.target)) ctx.fail("expected a child path (\"Child/Path\") or \"\"");
    }
    if (!j.contains("property")) ctx.fail("a track needs a \"property\"");
    // Declared outside the block so that it outlives the "property" path step, which has to end
    // before "keys" is entered or faults there would show a wrong path.
    const PropertyInfo* p = nullptr;
    {
        PathStep at(ctx, "property");
        p = &propertyNamed(j["property"], ctx);
    }
    t.property = p->property;
    t.axis = p->axis;
    if (!j.contains("keys")) ctx.fail("a track needs \"keys\"");
    PathStep at(ctx, "keys");
    const json& keys = j["keys"];
    // At least one key is required because readClip takes keys.back() and sampling reads a key
    // without checking for an empty list.
    if (!keys.is_array() || keys.empty()) ctx.fail("expected a list of keys, at least one");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        PathStep k(ctx, i);
        t.keys.push_back(readKey(keys[i], *p, ctx));
        // Keys out of order are refused, not sorted; playback's binary search relies on the order.
        // Times 0, 0.5, 0.5, 1 pass, the equal pair making a jump, but 0.5 followed by 0.4 fails.
        if (i > 0 && t.keys[i].time < t.keys[i - 1].time)
            ctx.fail("key at " + seconds(t.keys[i].time) + " comes after one at " +
                     seconds(t.keys[i - 1].time) + ": keys are in time order");
    }
    return t;
}

// Only the form of the operation name is checked here. Whether a component has that operation is
// found out when the event fires. Without "arg" the argument stays 0.
Clip::Event readEvent(const json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected an event {\"time\", \"op\"}");
    refuseUnknownKeys(j, ctx, {"time", "op", "arg"});
    if (!j.contains("time")) ctx.fail("an event needs a \"time\"");
    if (!j.contains("op")) ctx.fail("an event needs an \"op\"");
    Clip::Event e;
    {
        PathStep at(ctx, "time");
        e.time = timeValue(j["time"], ctx);
    }
    {
        PathStep at(ctx, "op");
        FieldTraits<std::string>::load(j["op"], e.op, ctx);
        if (e.op.empty()) ctx.fail("expected an operation name");
    }
    if (j.contains("arg")) {
        PathStep at(ctx, "arg");
        FieldTraits<int>::load(j["arg"], e.arg, ctx);
    }
    return e;
}

// Keys and events may not lie past the clip's end, where no play position reaches them.
void checkWithin(float time, float length, const char* what, LoadContext& ctx) {
    // A time equal to the length passes: a key at 1 fits a clip of length 1.
    if (time > length)
        ctx.fail(std::string(what) + " at " + seconds(time) + " lies after the clip's end (" +
                 seconds(length) + ")");
}

// Builds the clip in stages: the plain fields, then tracks and events, then the length checked or
// derived from them, and the sorting of events last. `defaultName` stands unless the file gives a
// name.
Clip readClip(const json& doc, const std::string& defaultName, LoadContext& ctx) {
    if (!doc.is_object()) ctx.fail("expected a clip {\"length\", \"loop\", \"tracks\", \"events\"}");
    refuseUnknownKeys(doc, ctx, {"name", "length", "loop", "tracks", "events"});
    Clip clip;
    clip.name = defaultName;
    if (doc.contains("name")) {
        PathStep at(ctx, "name");
        FieldTraits<std::string>::load(doc["name"], clip.name, ctx);
        if (clip.name.empty()) ctx.fail("expected a clip name");
    }
    if (doc.contains("loop")) {
        PathStep at(ctx, "loop");
        FieldTraits<bool>::load(doc["loop"], clip.loop, ctx);
    }
    const bool lengthGiven = doc.contains("length");
    if (lengthGiven) {
        PathStep at(ctx, "length");
        clip.length = timeValue(doc["length"], ctx);
    }
    if (doc.contains("tracks")) {
        PathStep at(ctx, "tracks");
        const json& tracks = doc["tracks"];
        if (!tracks.is_array()) ctx.fail("expected a list of tracks");
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            PathStep t(ctx, i);
            clip.tracks.push_back(readTrack(tracks[i], ctx));
        }
    }
    if (doc.contains("events")) {
        PathStep at(ctx, "events");
        const json& events = doc["events"];
        if (!events.is_array()) ctx.fail("expected a list of events");
        for (std::size_t i = 0; i < events.size(); ++i) {
            PathStep e(ctx, i);
            clip.events.push_back(readEvent(events[i], ctx));
        }
    }
    // The path steps used while reading have ended, so they are built again to make a fault point
    // at the exact key or event. Events are still in file order here, so index `e` matches the
    // file.
    if (lengthGiven) {
        for (std::size_t t = 0; t < clip.tracks.size(); ++t)
            for (std::size_t k = 0; k < clip.tracks[t].keys.size(); ++k) {
                PathStep a(ctx, "tracks"), b(ctx, t), c(ctx, "keys"), d(ctx, k);
                checkWithin(clip.tracks[t].keys[k].time, clip.length, "a key", ctx);
            }
        for (std::size_t e = 0; e < clip.events.size(); ++e) {
            PathStep a(ctx, "events"), b(ctx, e);
            checkWithin(clip.events[e].time, clip.length, "an event", ctx);
        }
    } else {
        // Replaces the struct's default of 1. The last key of a track is its latest, but events
        // are not sorted yet, so each is looked at. Keys ending at 0.8 and an event at 1.2 give
        // 1.2; with neither, the length is 0.
        clip.length = 0;
        for (const auto& t : clip.tracks)
            clip.length = std::max(clip.length, t.keys.back().time);
        for (const auto& e : clip.events)
            clip.length = std::max(clip.length, e.time);
    }
    // Playback wraps a loop with fmod by the length, which has no usable result for 0. A clip that
    // does not loop may have length 0 and ends on its first step.
    if (clip.loop && clip.length <= 0) {
        PathStep at(ctx, "length");
        ctx.fail("a looping clip needs a length above 0");
    }
    // Firing stops at the first event past the step's end, so a later entry with an earlier time
    // would be missed. The stable sort keeps file order among equal times.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const Clip::Event& a, const Clip::Event& b) { return a.time < b.time; });
    return clip;
}

// A clip name is a path under clips/ without ".json", every part a plain name.
bool isClipName(const std::string& name) {
    if (!AssetStore::isSafeRelative(name) || !isChildPath(name)) return false;
    std::size_t begin = 0;
    // For "cards/open" the parts are "cards" and "open"; `begin` then becomes 11, past the size of
    // 10, and the loop ends. The `<=` lets an empty name in once, to be refused for its empty
    // part.
    while (begin <= name.size()) {
        const auto slash = std::min(name.find('/', begin), name.size());
        const std::string part = name.substr(begin, slash - begin);
        if (part.empty() || part == "." || part == "..") return false;
        begin = slash + 1;
    }
    // The size test comes first so that size() - 5 cannot wrap around for a short name.
    return name.size() < 5 || name.compare(name.size() - 5, 5, ".json") != 0;
}

} // namespace

// Loads a clip on first request and afterwards hands out the same shared, constant object. The
// cache key is the full name, folders included, not the "name" inside the file.
std::shared_ptr<const Clip> AssetStore::clip(const std::string& name, LoadContext& ctx) {
    if (!isClipName(name))
        ctx.fail("\"" + name + "\" is not a clip name (a path under clips/, without \".json\")");
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const std::string file = "clips/" + name + ".json";
    if (!exists(file)) ctx.fail("missing clip \"" + name + "\" (" + file + ")");
    try {
        // The clip gets its own context, so faults inside it carry its file and path; the catch
        // below passes that text on through the caller's context, and the message shows both
        // places.
        LoadContext own(ctx.engine, file);
        auto clip =
            std::make_shared<const Clip>(readClip(readJson(file), name.substr(name.rfind('/') + 1), own));
        // Stored only after a complete read, so a clip that failed is read again on the next
        // request.
        return clips_[name] = clip;
    } catch (const LoadError& e) {
        ctx.fail(std::string("in clip \"") + name + "\": " + e.what());
    }
}

} // namespace eng

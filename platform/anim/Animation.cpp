/*
 * Plays clips by name through a single playback_, which lateUpdate() advances by dt(). play() and
 * the automatic default both end in playRef(), where a start time left by setTime() is used up. A
 * name that matches no clip is reported through fault() and leaves the playback as it was.
 */
#include "platform/anim/Animation.h"

#include "platform/Engine.h"
#include "platform/anim/Clip.h"

namespace eng {

namespace {
// A clip answers to its own name, and to the reference the scene gave ("cards/open").
bool answersTo(const ClipRef& ref, const std::string& name) {
    return ref.clip && (ref.clip->name == name || ref.name == name);
}
} // namespace

const ClipRef* Animation::find(const std::string& clipName) const {
    for (const auto& c : clips)
        if (answersTo(c, clipName)) return &c;
    return nullptr;
}

const ClipRef* Animation::defaultRef() const {
    // With no default named the first clip serves; if that reference is empty, later ones are not
    // tried.
    if (defaultClip.empty()) return clips.empty() || clips.front().empty() ? nullptr : &clips.front();
    return find(defaultClip);
}

void Animation::start() {
    autoSeen_ = playAutomatically;
    if (playAutomatically) playDefault();
}

void Animation::lateUpdate() {
    // Switching playAutomatically on after start() plays the default once, on the change from off
    // to on.
    if (playAutomatically && !autoSeen_) playDefault();
    autoSeen_ = playAutomatically;
    playback_.advance(*this, dt());
}

bool Animation::play(const std::string& clipName) {
    const ClipRef* ref = find(clipName);
    if (!ref) {
        fault("no clip \"" + clipName + "\"");
        return false;
    }
    playRef(*ref);
    return true;
}

void Animation::playRef(const ClipRef& ref) {
    float from = 0;
    if (!startName_.empty() && answersTo(ref, startName_)) from = startAt_;
    // Dropped by a play of any clip: after setTime("a", 2), playing "b" starts at 0, and so does
    // "a" after it.
    startName_.clear();
    playback_.play(ref, from);
}

void Animation::playDefault() {
    const ClipRef* ref = defaultRef();
    if (!ref) {
        fault("no default clip" + (defaultClip.empty() ? std::string() : " \"" + defaultClip + "\""));
        return;
    }
    playRef(*ref);
}

void Animation::stop() { playback_.stop(); }

bool Animation::isPlaying() const { return playback_.playing(); }

bool Animation::isPlaying(const std::string& clipName) const {
    return playback_.playing() && answersTo(playback_.clip(), clipName);
}

std::string Animation::currentClip() const {
    return playback_.clip().empty() ? "" : playback_.clip().clip->name;
}

float Animation::time() const { return playback_.time(); }

void Animation::setTime(float seconds) { playback_.setTime(seconds); }

void Animation::setTime(const std::string& clipName, float seconds) {
    if (!find(clipName)) {
        fault("no clip \"" + clipName + "\"");
        return;
    }
    // The current clip jumps at once, and the time is also kept for the next play.
    if (answersTo(playback_.clip(), clipName)) playback_.setTime(seconds);
    startName_ = clipName;
    startAt_ = seconds;
}

} // namespace eng

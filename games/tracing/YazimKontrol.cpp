/*
 * Runs one tracing stroke from pointer input. start() looks up the scene objects and calls
 * resetVaules() for a fresh ink line. While tracing is under way, update() lets that line draw and
 * measures the finger against the point at sira_, then advances or restarts through resetVaules().
 * Point visibility doubles as progress: a release with every point hidden leads to complete(), any
 * other release to a restart. Once broken_ is set, update() does nothing more.
 */
#include "games/tracing/YazimKontrol.h"

#include "games/tracing/InkLineTest.h"
#include "games/tracing/cizgiSolma.h"
#include "games/tracing/rakamsayici.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "shell/LevelKit.h"
#include "shell/canvasChild.h"

#include <algorithm>

namespace fn {

namespace {

constexpr float kStartRadius = 0.3f; // a press this near the first point starts tracing
constexpr float kReach = 0.8f;       // a point this near is reached
constexpr float kStray = 0.2f;       // this much farther than the reference restarts the stroke
constexpr float kFollow = 0.1f;      // the follower's share of the way per frame
constexpr eng::Color kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};

eng::Vec2 xy(const eng::SceneObject& o) {
    const eng::Vec3 p = o.worldPosition();
    return {p.x, p.y};
}

} // namespace

void YazimKontrol::start() {
    eng::SceneObject* group = object().parent();
    if (!group) fault("a stroke outside a tracing set");
    takip_ = requireChild(group, "takip");
    raksay_ = require("rakamsayici");
    pos_ = eskipos_ = engine().input().pointerWorld();
    if (devamettir) {
        // The second stroke is looked up under the group's parent, not in the group, because
        // complete() destroys the group after showing it.
        eng::SceneObject* set = group ? group->parent() : nullptr;
        bolum2_ = requireChild(set, "2");
    }
    const bool missing = std::any_of(nokta.begin(), nokta.end(), [](const eng::ObjectRef& p) { return !p; });
    if (nokta.empty() || missing) {
        fault(nokta.empty() ? "a stroke with no points" : "a stroke point is missing");
        broken_ = true;
        // Leaves before tint() and resetVaules(), which use the points without checking them for
        // null.
        return;
    }
    if (linepref.empty()) fault("no finger line template linepref");
    // Starting at 1 leaves the first point with its own tint.
    for (std::size_t i = 1; i < nokta.size(); ++i)
        tint(int(i), kBlack);
    resetVaules();
}

InkLineTest* YazimKontrol::ink() const {
    eng::SceneObject* l = line.get();
    return l ? l->get<InkLineTest>() : nullptr;
}

sescal* YazimKontrol::sesler() const {
    eng::SceneObject* r = raksay_.get();
    return r ? soundBoard(*this, r) : nullptr;
}

// Uses the positions captured in the latest held frame, or the live one before any capture. The
// index must be within nokta.
float YazimKontrol::distanceTo(eng::Vec2 from, int i) const {
    const eng::Vec2 p = sPos_ ? (*sPos_)[std::size_t(i)] : xy(*point(i));
    return (from - p).length();
}

void YazimKontrol::tint(int i, eng::Color c) const {
    if (auto* s = point(i)->get<eng::Sprite>()) s->tint = c;
}

void YazimKontrol::resetVaules() {
    if (auto* i = ink()) i->izin = false;
    // Read before basladi is cleared, so that a release without tracing restarts silently.
    const bool slipped = basladi; // the finger was tracing: it strayed or lifted too early
    basladi = false;
    for (auto& p : nokta)
        p->setShown(true);
    // A drawn line fades away instead of vanishing, and a soft swish tells the child it went.
    if (eng::SceneObject* old = line.get()) {
        const auto* drawn = old->get<InkLineTest>();
        if (drawn && !drawn->linePoints().empty())
            cizgiSolma::wipe(*old);
        else
            engine().scene()->destroy(old);
    }
    if (slipped)
        if (auto* s = sesler()) s->playSlide();
    line = linepref.empty() ? nullptr : InkLineTest::startLine(*this, linepref);
    pos_ = eskipos_ = engine().input().pointerWorld();
    sira_ = 0;
    // On the call from start() nothing has been captured yet, so the distances and the follower
    // are left alone.
    if (sPos_) {
        ara_ = eskiara_ = enyakin_ = distanceTo(pos_, 0);
        if (takip_) takip_->setShown(true);
    }
}

// update() calls this before anything else touches the points, since the code after it
// dereferences them unchecked.
bool YazimKontrol::pointsLost() {
    if (std::all_of(nokta.begin(), nokta.end(), [](const eng::ObjectRef& p) { return bool(p); }))
        return false;
    fault("a stroke point is gone");
    broken_ = true;
    return true;
}

void YazimKontrol::update() {
    if (broken_ || pointsLost()) return;
    if (eng::SceneObject* f = takip_.get()) {
        const eng::Vec3 from = f->worldPosition(), to = point(sira_)->worldPosition();
        // Each frame covers a tenth of what remains, so a gap of 1 shrinks to 0.9, then 0.81. The
        // follower slows as it nears the point.
        f->setWorldPosition({eng::lerp(from.x, to.x, kFollow), eng::lerp(from.y, to.y, kFollow),
                             eng::lerp(from.z, to.z, kFollow)});
    }
    // Drawing is off by default each frame and comes back on only past the checks below, so every
    // early return leaves it off.
    if (auto* i = ink()) i->izin = false;
    const eng::PointerState& pointer = engine().input().pointer();
    if (pointer.released) {
        const bool anyShown =
            std::any_of(nokta.begin(), nokta.end(), [](const eng::ObjectRef& p) { return p->shownSelf(); });
        if (!anyShown) {
            complete();
            return;
        }
        resetVaules();
    }
    if (!pointer.held) return;
    pos_ = engine().input().pointerWorld();
    // Must be refilled before the distanceTo() calls below, which read it.
    sPos_.emplace();
    for (const auto& p : nokta)
        sPos_->push_back(xy(*p.get()));
    // Needs the press itself near the first point; sliding there with the finger already down does
    // not start tracing.
    if (pointer.pressed && distanceTo(pos_, 0) < kStartRadius) basladi = true;
    if (!basladi) return;
    if (auto* i = ink()) i->izin = true;
    ara_ = distanceTo(pos_, sira_);
    eskiara_ = distanceTo(eskipos_, sira_);
    // Any step that does not increase the distance moves the reference. From a reference of 1.0,
    // going out to 1.15 and back to 1.1 makes it 1.1, and the stroke then restarts beyond 1.3.
    if (ara_ <= eskiara_) enyakin_ = ara_;
    if (ara_ > enyakin_ + kStray) resetVaules();
    if (ara_ < kReach) {
        const int last = int(nokta.size()) - 1;
        point(sira_)->setShown(false);
        if (sira_ == last) {
            // sira_ stays on the last point, so this branch can run every frame until the release.
            // Hiding the follower afterwards makes the sound play once.
            if (takip_ && takip_->shownSelf())
                if (auto* s = sesler()) s->playrise();
            if (takip_) takip_->setShown(false);
        } else {
            ++sira_;
            if (auto* s = sesler()) s->playding();
            for (int i = 0; i <= last; ++i)
                tint(i, i == sira_ ? kWhite : kBlack);
        }
        // sira_ may have advanced, so the reference must be taken anew. Keeping 0.7 with the next
        // point 3 away would make the first step away from it count as straying.
        ara_ = distanceTo(pos_, sira_);
        eskiara_ = distanceTo(eskipos_, sira_);
        enyakin_ = ara_;
    }
    eskipos_ = pos_;
}

// The finger was lifted after the last point: the line stays, and the next stroke or the continue
// button comes.
void YazimKontrol::complete() {
    if (auto* s = sesler()) s->playrise05();
    eng::SceneObject* finished = line.get();
    // The finished line and its copy both get their InkLineTest switched off, so neither adds
    // points or starts another line.
    if (auto* i = ink()) i->enabled = false;
    if (!bitti_ && finished) {
        const eng::Vec3 at = finished->worldPosition();
        if (auto* copy = engine().scene()->cloneAt(*finished, at, 0))
            if (auto* i = copy->get<InkLineTest>()) i->enabled = false;
    }
    if (devamettir) {
        if (bolum2_) bolum2_->setShown(true);
    } else {
        if (eng::SceneObject* devam = canvasChild(*this, "devam")) devam->setShown(true);
        eng::SceneObject* r = raksay_.get();
        auto* counter = r ? r->get<rakamsayici>() : nullptr;
        if (counter && counter->rakamsira == 9)
            if (auto* s = sesler()) s->playalkis();
    }
    bitti_ = true;
    // Comes last because the group holds this stroke's own object.
    if (eng::SceneObject* group = object().parent())
        engine().scene()->destroy(group);
    else
        engine().scene()->destroy(&object());
}

} // namespace fn

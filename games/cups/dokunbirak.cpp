#include "games/cups/dokunbirak.h"

#include "games/cups/CameraFollow.h"
#include "games/cups/kupSesCal.h"
#include "games/cups/kupposizyon.h"
#include "games/cups/kupsifirla.h"

#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "shell/LevelKit.h"

#include <charconv>
#include <cmath>
#include <string>

namespace fn {

namespace {

// The whole text as a decimal number.
bool parseNumber(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, out);
    // The parse must end at the last character, so "2" passes while "2a" and an empty text do not.
    return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

// Depth-first search that tests the object itself before its children; null when the whole subtree
// has no UI object.
eng::SceneObject* firstWithRect(eng::SceneObject& o) {
    if (o.isUi()) return &o;
    for (const auto& child : o.children())
        if (eng::SceneObject* found = firstWithRect(*child)) return found;
    return nullptr;
}

} // namespace

eng::Label* dokunbirak::label() const { return object().getInChildren<eng::Label>(); }

void dokunbirak::start() {
    kupsifirla* count = require<kupsifirla>("Canvas");
    const int n = count ? count->kupsayisi : 0;
    kupno = n;
    sayac_ = 0;
    yapti_ = false;
    yer_ = require("zeminYer");
    sphere_ = require("Sphere");
    if (eng::Label* l = label())
        l->text = std::to_string(n + 1);
    else
        faultOnce("the cup has no label for its number");
    if (n == kupsifirla::kWinningCount) object().setShown(false);
}

void dokunbirak::update() {
    if (yapti2_) { // failed: nothing more but the panel
        awaitPanel();
        return;
    }
    kupsifirla* count = require<kupsifirla>("Canvas");
    if (!count) return;
    const int n = count->kupsayisi;
    if (n >= kupsifirla::kWinningCount) return;
    auto* body = object().get<eng::Body>();
    if (!yapti_ && body && !body->isKinematic() && std::abs(body->velocity.x) <= kStill &&
        std::abs(body->velocity.y) <= kStill)
        ++sayac_;
    if (sayac_ >= kRestFrames) {
        if (!yapti_) comeToRest(n);
        return;
    }
    if (yapti_) return;
    eng::SceneObject* sphere = sphere_.get();
    if (!sphere) {
        faultOnce("no tower-top marker \"Sphere\" to test the fall against");
        return;
    }
    if (object().worldPosition().y - kFailMargin <= sphere->worldPosition().y) fail();
}

void dokunbirak::comeToRest(int n) {
    eng::Scene& scene = *engine().scene();
    if (eng::SceneObject* sphere = require("Sphere")) sphere->setWorldPosition(object().worldPosition());

    int number = 0;
    eng::Label* l = label();
    if (!l || !parseNumber(l->text, number))
        faultOnce("the cup's label \"" + (l ? l->text : std::string()) + "\" holds no number");
    else if (number <= kFixedCups)
        if (auto* body = object().get<eng::Body>()) {
            body->setKinematic(true);
            // A kinematic body keeps its velocity: the last wobble would carry it away.
            body->velocity = {};
            body->angularVelocity = 0;
        }

    eng::SceneObject* floor = yer_.get();
    if (kup.empty())
        faultOnce("no cup template in \"kup\" for the next cup");
    else if (!floor)
        faultOnce("no floor marker \"zeminYer\" to hang the next cup over");
    else if (eng::SceneObject* next = scene.cloneAt(kup, {0, 0, 0}, 0)) {
        const eng::Vec3 at = floor->worldPosition();
        next->setWorldPosition({at.x, at.y + kHangHeight + kCupStep * float(n), 0});
        if (eng::SceneObject* upright = firstWithRect(*next)) upright->transform.rotation = {};
        if (auto* body = next->getInChildren<eng::Body>()) {
            body->setKinematic(true);
            body->velocity = {0, -kSinkSpeed};
        }
        if (auto* clip = next->getInChildren<eng::Animation>()) clip->enabled = true;
        // A template cannot name itself; the next cup clones the same one as this cup.
        if (auto* d = next->getInChildren<dokunbirak>(); d && d->kup.empty()) d->kup = kup;
    }
    yapti_ = true;

    eng::Camera* camera = eng::mainCamera(engine());
    if (auto* follow = camera ? camera->object().get<CameraFollow>() : nullptr)
        follow->y += kCupStep;
    else
        faultOnce("the main camera carries no CameraFollow");
    if (kupsifirla* count = require<kupsifirla>("Canvas")) count->kupsayisi += 1;
}

void dokunbirak::fail() {
    if (auto* voice = object().get<kupSesCal>())
        voice->sesohih();
    else
        faultOnce("the cup has no kupSesCal for its exclamation");
    if (kupsifirla* count = require<kupsifirla>("Canvas")) count->kupsayisi = 0;
    kupposizyon::tamamDur = false;
    // The tower stands still with the cup marked, so the child sees what went wrong before the panel.
    engine().clock.rate = 0;
    if (eng::SceneObject* mark = object().child("unlem")) mark->setShown(true);
    panelIn_ = kShowWhy;
    yapti2_ = true;
}

// Counted in real time: the game clock stands still meanwhile.
void dokunbirak::awaitPanel() {
    if (panelIn_ <= 0) return;
    panelIn_ -= engine().clock.realDt;
    if (panelIn_ <= 0) endLevel(*this, nullptr, {.outcome = LevelOutcome::Lost});
}

void dokunbirak::birak() {
    if (auto* body = object().get<eng::Body>()) body->setKinematic(false);
    if (auto* clip = object().get<eng::Animation>()) clip->enabled = false;
}

} // namespace fn

#include "games/coins/para.h"

#include "games/coins/paraYonetici.h"

#include "pieces/Snap.h"
#include "pieces/dragAndDrop.h"
#include "platform/Engine.h"
#include "shell/LevelKit.h"
#include "shell/sescal.h"

#include <vector>

namespace fn {

namespace {

constexpr float kTakeDistance = 1.0f; // a marker nearer than this takes a released coin
constexpr int kSlotSize = 10;         // coins a slot holds

} // namespace

void para::start() { firstHeapPlace_ = ilkpos = refpos = object().worldPosition(); }

paraYonetici* para::manager() const {
    eng::SceneObject* m = yonet.get();
    return m ? m->get<paraYonetici>() : nullptr;
}

// Call only for a coin in a slot: with no at -1 it would compare against the loose coins of the
// heap.
bool para::coinAbove() const {
    const float y = object().worldPosition().y;
    for (eng::SceneObject* c : engine().scene()->findAllWithTag("coin"))
        if (const auto* p = c->get<para>(); p && p != this && p->no == no && c->worldPosition().y > y)
            return true;
    return false;
}

void para::moveMarker(int slot, float dy) const {
    if (slot < 0 || std::size_t(slot) >= yer.size()) return;
    if (eng::SceneObject* marker = yer[slot].get()) marker->translate({0, dy, 0});
}

void para::update() {
    auto* drag = object().get<dragAndDrop>();
    if (!drag) return; // a scene fault the manager reports
    if (drag->enabled && drag->isDragging && !dragtamam) {
        if (no != -1) {
            if (coinAbove()) {
                drag->enabled = false; // locked under the coin above until the slot is judged wrong
                return;
            }
            moveMarker(no, -paraYonetici::kStep);
            no = -1;
        }
        dragtamam = true;
    }
    if (!drag->enabled || drag->isDragging) return;
    const bool dropped = dragtamam; // let go in this frame: the child put it where it lies
    dragtamam = false;

    paraYonetici* m = manager();
    if (!m) return; // a scene fault the manager reports
    std::vector<eng::Vec3> places;
    for (const eng::ObjectRef& marker : yer)
        places.push_back(marker ? marker->worldPosition() : eng::Vec3{});
    const auto takes = [&](int i) { return yer[i] && !m->bitti && m->parasayisi(i) < kSlotSize; };
    const int i = snapOrGoHome(object(), places, {kTakeDistance}, refpos, takes);
    if (i < 0) return;
    sescal* board = soundBoard(*this, yonet.get());
    if (board) board->playcoin2();
    refpos = places[i];
    moveMarker(i, paraYonetici::kStep);
    moveMarker(no, -paraYonetici::kStep);
    no = i;
    // Counting aloud: a coin the child put in says the slot's new count; one that falls back into
    // the slot it was lifted from says nothing.
    if (board && dropped) board->playsayilar(m->parasayisi(no) - 1);
    m->yernumArt(no);
}

bool para::restsInHeap() const {
    const auto* drag = object().get<dragAndDrop>();
    return no == -1 && refpos == ilkpos && !(drag && drag->isDragging);
}

void para::settleTo(eng::Vec3 at) {
    ilkpos = refpos = at;
    object().setWorldPosition(at);
}

// Leaves the slot marker alone; the manager puts that back itself.
void para::sendHome() {
    object().setWorldPosition(ilkpos);
    if (auto* drag = object().get<dragAndDrop>()) drag->enabled = true;
    no = -1;
    refpos = ilkpos;
}

} // namespace fn

/*
 * Moves a digit piece between its home and the slots, choosing at each update between held() and
 * settle(). held() frees the slot the piece came from, and settle() relies on that to tell a piece
 * resting in its slot from one just let go. A slot's bos and rakam are written both here and by
 * the manager.
 */
#include "games/fruit/rakamYer.h"

#include "games/fruit/FruitSlots.h"
#include "games/fruit/meyveYonetici.h"
#include "pieces/dragAndDrop.h"
#include "pieces/yertut.h"
#include "platform/Engine.h"
#include "platform/core/SceneObject.h"
#include "shell/LevelKit.h"

#include <cmath>

namespace fn {

namespace {

yertut* slotOf(const eng::ObjectRef& ref) { return ref ? ref->get<yertut>() : nullptr; }

double distance(eng::Vec3 a, eng::Vec3 b) {
    const double x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return std::sqrt(x * x + y * y + z * z);
}

} // namespace

void rakamYer::start() {
    yonet_ = engine().scene()->find("parcalar");
    if (!yonet_) engine().fault(object().path() + ": rakamYer finds no shown \"parcalar\"");
    sirano = -1;
    findSlots(engine(), yerler);
    ilkyer = refyer = object().worldPosition();
    drag_ = object().get<dragAndDrop>();
    if (!drag_) engine().fault(object().path() + ": rakamYer needs a dragAndDrop on its piece");
}

void rakamYer::update() {
    if (drag_ && drag_->isDragging)
        held();
    else
        settle();
}

void rakamYer::held() {
    if (!tut) {
        // The sound index starts at zero: number 4 passes 3.
        if (sescal* board = yonet_ ? soundBoard(*this, yonet_.get()) : nullptr) board->playsayilar(rakam - 1);
        tut = true;
    }
    if (sirano != -1 && std::size_t(sirano) < yerler.size())
        if (yertut* from = slotOf(yerler[sirano])) {
            from->bos = true;
            from->rakam = -1;
        }
}

void rakamYer::settle() {
    tut = false;
    const eng::Vec3 at = object().worldPosition();
    // With a start height of -3 the limit is -2.1: let go at -2.5 the piece goes home, at -2 it
    // looks for a slot.
    if (double(ilkyer.y) + kHomeRise > double(at.y)) {
        object().setWorldPosition(ilkyer);
        sirano = -1;
        refyer = ilkyer;
        return;
    }
    // A piece resting in its slot stays there: it would otherwise hop on to a free slot within reach
    // and leave its own reading occupied by a piece no longer in it.
    if (yertut* own = sirano >= 0 && std::size_t(sirano) < yerler.size() ? slotOf(yerler[sirano]) : nullptr;
        own && !own->bos) {
        object().setWorldPosition(refyer);
        return;
    }
    // The first free slot within reach is taken, not the nearest.
    for (int i = 0; i < int(yerler.size()) && i < 3; ++i) {
        yertut* slot = slotOf(yerler[i]);
        if (!slot || !slot->bos) continue;
        const eng::Vec3 place = slot->object().worldPosition();
        if (distance(place, at) >= kSlotReach) continue;
        // All of this is set before the manager judges, since it reads these values and may send
        // this very piece home.
        sirano = i;
        slot->bos = false;
        slot->rakam = rakam;
        object().setWorldPosition(place);
        refyer = place;
        eng::SceneObject* manager = yonet_.get();
        if (auto* judge = manager ? manager->get<meyveYonetici>() : nullptr) judge->meyvehesapla();
        if (sescal* board = manager ? soundBoard(*this, manager) : nullptr) board->playlock();
        return;
    }
    // If refyer is a slot just left, the next update finds the piece right on it and can claim it
    // again.
    object().setWorldPosition(refyer);
}

} // namespace fn

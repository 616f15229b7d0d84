/*
 * Drives a digit piece by polling its drag component each frame: while held, it frees the slot it
 * came from, and once let go, it is given a resting place. The slots' bos and rakam are shared
 * with the manager, and filling a slot asks the manager for a judgement. Settling runs on every
 * frame without a drag, not just at the drop, so a piece already at rest must come through it
 * unchanged.
 */
#include "games/fruit/rakamYer.h"

#include "games/fruit/meyveYonetici.h"
#include "pieces/Snap.h"
#include "pieces/dragAndDrop.h"
#include "pieces/yertut.h"
#include "platform/Engine.h"
#include "platform/core/SceneObject.h"
#include "shell/LevelKit.h"

#include <vector>

namespace fn {

namespace {

yertut* slotOf(const eng::ObjectRef& ref) { return ref ? ref->get<yertut>() : nullptr; }

} // namespace

void rakamYer::findSlots(const eng::Component& from, std::vector<eng::ObjectRef>& yerler) {
    if (yerler.size() < 3) yerler.resize(3);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "yer" + std::to_string(i + 1);
        if (eng::SceneObject* slot = from.object().scene()->find(name))
            yerler[i] = slot;
        else
            from.engine().log.line("BOS cikti " + name);
    }
}

void rakamYer::start() {
    yonet_ = require("parcalar");
    sirano = -1;
    findSlots(*this, yerler);
    ilkyer = refyer = object().worldPosition();
    drag_ = object().get<dragAndDrop>();
    if (!drag_) fault("needs a dragAndDrop on its piece");
}

void rakamYer::update() {
    if (drag_ && drag_->isDragging)
        held();
    else
        settle();
}

void rakamYer::held() {
    if (!tut) {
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
    // With a start height of -3 the limit lies at -2.1, so a piece let go at -2.5 goes home. A
    // piece already at home also ends here.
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
    // A missing slot still gets an entry, so that indices here match those in yerler; isFree keeps
    // it from being chosen.
    std::vector<eng::Vec3> places;
    for (std::size_t i = 0; i < yerler.size() && i < 3; ++i)
        places.push_back(slotOf(yerler[i]) ? yerler[i]->worldPosition() : eng::Vec3{});
    const auto isFree = [&](int i) {
        const yertut* slot = slotOf(yerler[i]);
        return slot && slot->bos;
    };
    const int i = snapOrGoHome(object(), places, {kSlotReach}, refyer, isFree);
    if (i < 0) return;
    yertut* slot = slotOf(yerler[i]);
    // The piece and slot must be up to date before the judgement, which finds the piece by sirano
    // and, for a wrong answer, resets these same fields.
    sirano = i;
    slot->bos = false;
    slot->rakam = rakam;
    refyer = places[i];
    eng::SceneObject* manager = yonet_.get();
    if (auto* judge = manager ? manager->get<meyveYonetici>() : nullptr) judge->meyvehesapla();
    if (sescal* board = manager ? soundBoard(*this, manager) : nullptr) board->playlock();
}

} // namespace fn

/*
 * Runs one card of a pair-matching game: a tap starts the opening clip, and two open cards are
 * compared, then either turned back or marked as found. Each card keeps references to the whole
 * set, so the tap check and the comparison read the other cards' flags, shown numbers and running
 * clips directly. anibasladi is set by the tap and cleared on both cards once esitmi() has judged
 * them; oldu, once set, keeps a card out of later comparisons.
 */
#include "games/cards/tiklaDondur.h"

#include "games/cards/CardTable.h"
#include "games/cards/NumaraBulma.h"
#include "platform/Engine.h"
#include "platform/render/Label.h"
#include "shell/LevelKit.h"

namespace fn {

void tiklaDondur::start() {
    anim = object().get<eng::Animation>();
    if (!anim) fault("a card without a clip player");
    rot = object().transform.rotation;
    const CardRow cards = cardsUnder(*this);
    no.assign(cards.begin(), cards.end());
}

void tiklaDondur::update() {
    // A clip cut short may leave the card turned; it snaps upright once nothing plays.
    if (anim && !anim->isPlaying() && !(object().transform.rotation == rot))
        object().transform.rotation = rot;
}

bool tiklaDondur::mayOpen() const {
    const NumaraBulma* board = object().getInParents<NumaraBulma>();
    if (!board || board->izinyok || numberShown(&object())) return false;
    int opening = 0, open = 0, playing = 0;
    for (const eng::ObjectRef& ref : no) {
        const eng::SceneObject* card = ref.get();
        const tiklaDondur* other = cardOf(card);
        if (!other) continue;
        opening += other->anibasladi;
        open += numberShown(card) && !other->oldu;
        const eng::Animation* a = clipsOf(card);
        playing += a && a->isPlaying();
    }
    // The limits are one, not zero, so the second card of a pair can open while the first is still
    // turning. With two cards tapped, opening is 2 and a third tap is refused until esitmi()
    // clears both flags.
    return opening <= 1 && open <= 1 && playing <= 1;
}

void tiklaDondur::onUiClick(const eng::PointerEvent&) {
    if (!anim || !mayOpen()) return;
    anim->play("numaraDondur1");
    anibasladi = true;
    if (auto* board = soundBoard(*this)) board->playSlide();
}

void tiklaDondur::textEnable() {
    if (eng::SceneObject* text = numberOf(&object())) text->setShown(true);
    // The voice index starts at zero: card 12 asks for entry 11.
    if (auto* board = soundBoard(*this)) board->playsayilar(sayi - 1);
}

void tiklaDondur::textDisable() {
    if (eng::SceneObject* text = numberOf(&object())) text->setShown(false);
}

void tiklaDondur::rotatesifir() { object().transform.rotation = {}; }

void tiklaDondur::esitmi() {
    tiklaDondur* found[2] = {nullptr, nullptr};
    int count = 0;
    for (const eng::ObjectRef& ref : no) {
        tiklaDondur* card = cardOf(ref.get());
        if (!card || card->oldu || !numberShown(ref.get())) continue;
        if (count < 2) found[count] = card;
        // Counting goes on past the two stored cards, so three shown numbers give 3 and nothing is
        // judged.
        ++count;
    }
    if (count != 2) return;
    tiklaDondur& a = *found[0];
    tiklaDondur& b = *found[1];
    if (a.sayi != b.sayi) {
        if (a.anim) a.anim->play("numaraDondur2");
        if (b.anim) b.anim->play("numaraDondur2");
        a.anibasladi = b.anibasladi = false;
        if (auto* board = soundBoard(*this)) board->playSlide();
        return;
    }
    match(a, b);
}

void tiklaDondur::match(tiklaDondur& a, tiklaDondur& b) {
    if (auto* board = soundBoard(*this)) board->playBell();
    // Set before the count at the end, so that the last pair is included in it and the level can
    // end.
    a.oldu = b.oldu = true;
    a.anibasladi = b.anibasladi = false;
    for (tiklaDondur* card : {&a, &b})
        if (auto* label = card->object().getInChildren<eng::Label>()) label->material = mat;
    eng::SceneObject* table = object().parent();
    eng::SceneObject* owl = table ? table->child("Button") : nullptr;
    if (eng::Animation* owlClips = owl ? owl->get<eng::Animation>() : nullptr) owlClips->play("yuzZipla");
    if (a.anim) a.anim->play("numara3");
    if (b.anim) b.anim->play("numara3");
    int matched = 0;
    for (const eng::ObjectRef& ref : no)
        if (const tiklaDondur* card = cardOf(ref.get())) matched += card->oldu;
    if (matched == kCardCount) endLevel(*this, soundBoard(*this), {.showPanel = false});
}

} // namespace fn

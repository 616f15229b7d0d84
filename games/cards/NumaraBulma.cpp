/*
 * Deals the pairs, plays the owl's hints and runs the peek at all cards. start() fills the list of
 * open cards, which the deal then uses up number by number. update() counts two separate clocks
 * down: one for the next hint, and one for the peek while goster is set. hepsiniGoster() starts
 * the peek and raises izinyok, and hepsiniGizle() ends it by clearing both flags.
 */
#include "games/cards/NumaraBulma.h"

#include "games/cards/CardTable.h"
#include "games/cards/tiklaDondur.h"
#include "platform/Engine.h"
#include "platform/core/RemoveAt.h"
#include "platform/render/Label.h"
#include "shell/LevelKit.h"

#include <string>

namespace fn {

void NumaraBulma::start() {
    const CardRow cards = cardsUnder(*this);
    for (int i = 0; i < kCardCount; ++i)
        no[i] = cards[i];
    sayiAta();
    if (eng::Animation* a = owl()) a->playAutomatically = true;
}

eng::Animation* NumaraBulma::owl() const {
    eng::SceneObject* button = requireChild(&object(), "Button");
    eng::Animation* a = button ? button->get<eng::Animation>() : nullptr;
    if (button && !a) faultOnce("\"Button\" has no clip player");
    return a;
}

namespace {

// Hands `number` to one of the cards still without one; a card the table lacks is already reported.
void dealTo(const NumaraBulma& table, std::vector<eng::ObjectRef>& open, int number) {
    if (open.empty()) return;
    const int at = table.engine().random.range(0, int(open.size()) - 1);
    eng::SceneObject* card = open[at].get();
    // The slot goes even when its card is null, so a missing card uses up a deal and the number
    // lands on one card fewer.
    eng::RemoveAt(open, at);
    if (!card) return;
    tiklaDondur* logic = cardOf(card);
    eng::SceneObject* text = numberOf(card);
    eng::Label* label = text ? text->getInChildren<eng::Label>() : nullptr;
    if (!logic || !label) {
        table.fault("the card \"" + card->path() + "\" has no tiklaDondur or \"Text1\" label");
        return;
    }
    logic->sayi = number;
    label->text = std::to_string(number);
}

} // namespace

// Each turn takes one number and two cards off the lists, so 12 numbers use up 24 cards. A second
// call finds sayilar empty and deals nothing.
void NumaraBulma::sayiAta() {
    for (int pair = 0; pair < kPairCount && !sayilar.empty(); ++pair) {
        const int at = engine().random.range(0, int(sayilar.size()) - 1);
        const int number = sayilar[at];
        eng::RemoveAt(sayilar, at);
        dealTo(*this, no, number);
        dealTo(*this, no, number);
    }
}

void NumaraBulma::update() {
    zaman -= dt();
    if (zaman <= 0) {
        zaman = engine().random.range(2.0f, 30.0f);
        if (eng::Animation* a = owl()) a->play("soruYuzanim");
    }
    if (goster) {
        gosterzaman -= dt();
        if (gosterzaman <= 0) hepsiniGizle();
    }
}

void NumaraBulma::hepsiniGoster() {
    if (izinyok) return;
    // The show sound answers every press, even one refused below.
    if (auto* board = soundBoard(*this)) board->playShow();
    const CardRow cards = cardsUnder(*this);
    // A running clip refuses the peek before any state has changed: izinyok stays false, so the
    // cards are not locked without a timer to free them.
    for (eng::SceneObject* card : cards)
        if (eng::Animation* a = clipsOf(card); a && a->isPlaying()) return;
    for (eng::SceneObject* card : cards)
        if (eng::SceneObject* text = numberOf(card)) text->setShown(true);
    goster = true;
    gosterzaman = kShowAllSeconds;
    izinyok = true;
}

void NumaraBulma::hepsiniGizle() {
    for (eng::SceneObject* card : cardsUnder(*this)) {
        const tiklaDondur* logic = cardOf(card);
        // A card the child turned over before the peek stays open, waiting for its partner.
        if (!logic || logic->oldu || logic->anibasladi) continue;
        if (eng::SceneObject* text = numberOf(card)) text->setShown(false);
    }
    izinyok = false;
    goster = false;
}

} // namespace fn

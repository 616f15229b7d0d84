/*
 * Finds the cards and their parts by name under the canvas. The row lookups log what is missing,
 * while the helpers for a single card pass null through quietly, so they can be chained on a row
 * with gaps.
 */
#include "games/cards/CardLookup.h"

#include "games/cards/tiklaDondur.h"
#include "platform/Engine.h"

#include <string>

namespace fn {

eng::SceneObject* cardCanvas(const eng::Component& from) {
    eng::Scene* scene = from.engine().scene();
    eng::SceneObject* canvas = scene ? scene->find("Canvas") : nullptr;
    if (!canvas) from.engine().fault(from.object().path() + ": no shown \"Canvas\" holding the cards");
    return canvas;
}

CardRow cardsUnder(const eng::Component& from) {
    // Value-initialised, so a missing canvas gives a row of nulls and not stray pointers.
    CardRow row{};
    eng::SceneObject* canvas = cardCanvas(from);
    if (!canvas) return row;
    for (int i = 0; i < kCardCount; ++i) {
        // Names count from 1 and indexes from 0: index 0 is card "1", index 23 card "24".
        row[i] = canvas->child(std::to_string(i + 1));
        if (!row[i]) from.engine().fault("Canvas: no card \"" + std::to_string(i + 1) + "\"");
    }
    return row;
}

eng::SceneObject* numberOf(const eng::SceneObject* card) { return card ? card->child("Text1") : nullptr; }

bool numberShown(const eng::SceneObject* card) {
    const eng::SceneObject* text = numberOf(card);
    // Reads the text's own flag, whatever its parents show.
    return text && text->shownSelf();
}

eng::Animation* clipsOf(const eng::SceneObject* card) { return card ? card->get<eng::Animation>() : nullptr; }

tiklaDondur* cardOf(const eng::SceneObject* card) { return card ? card->get<tiklaDondur>() : nullptr; }

} // namespace fn

/*
 * Finds the cards by name and reaches their parts: the children of `Canvas` are named from "1", so
 * entry 0 holds card "1". The helpers accept a null card and answer null or false.
 */
#include "games/cards/CardTable.h"

#include "games/cards/tiklaDondur.h"

#include <string>

namespace fn {

CardRow cardsUnder(const eng::Component& from) {
    CardRow row{};
    eng::SceneObject* canvas = from.require("Canvas");
    if (!canvas) return row;
    for (int i = 0; i < kCardCount; ++i)
        row[i] = from.requireChild(canvas, std::to_string(i + 1));
    return row;
}

eng::SceneObject* numberOf(const eng::SceneObject* card) { return card ? card->child("Text1") : nullptr; }

bool numberShown(const eng::SceneObject* card) {
    const eng::SceneObject* text = numberOf(card);
    // Asks for the text's own switch, so a hidden parent does not make the number count as hidden.
    return text && text->shownSelf();
}

eng::Animation* clipsOf(const eng::SceneObject* card) { return card ? card->get<eng::Animation>() : nullptr; }

tiklaDondur* cardOf(const eng::SceneObject* card) { return card ? card->get<tiklaDondur>() : nullptr; }

} // namespace fn

/*
 * Deals pieces by drawing numbers out of a shrinking list: an entry leaves `sayilar` as its piece
 * is shown, and an empty list ends the level. The first deal comes from the board's start, the
 * later ones from the pieces, when one snaps in or finds it has no place.
 */
#include "games/puzzle/puzzleStart.h"

#include "games/puzzle/puzzleParca.h"

#include "pieces/dragAndDrop.h"
#include "platform/Engine.h"
#include "platform/core/RemoveAt.h"
#include "platform/core/SceneObject.h"
#include "shell/LevelKit.h"

#include <string>

namespace fn {

void puzzleStart::onLoad() {
    for (const char* tag : {"numaralar", "numaralarText"})
        for (eng::SceneObject* o : object().scene()->findAllWithTag(tag))
            o->setShown(false);

    requireChild(&object(), "referans");
    for (const auto& child : object().children())
        if (child->get<puzzleParca>() && !puzzleParca::numberOf(child->name))
            fault("the puzzle piece \"" + child->path() + "\" is named by its number, not \"" + child->name +
                  "\"");
}

void puzzleStart::olustur() {
    // A number without a working piece is dropped with a fault line, so the child can still finish.
    while (!sayilar.empty()) {
        const int idx = sirayla ? 0 : engine().random.range(0, int(sayilar.size()) - 1);
        const std::string name = std::to_string(sayilar[idx]);
        eng::SceneObject* piece = object().child(name);
        auto* drag = piece ? piece->get<dragAndDrop>() : nullptr;
        auto* parca = piece ? piece->get<puzzleParca>() : nullptr;
        if (!drag || !parca) {
            fault("no piece \"" + name + "\"" + (piece ? " with dragAndDrop and puzzleParca" : ""));
            // Dropping the number before the next try is what ends the loop: were no piece usable,
            // the default list would empty after twelve passes.
            eng::RemoveAt(sayilar, idx);
            continue;
        }
        if (const eng::SceneObject* start = object().child("referans"))
            piece->setWorldPosition(start->worldPosition());
        piece->setShown(true);
        // Snapping in switches both off, so they are set again on every deal.
        drag->enabled = true;
        parca->enabled = true;
        eng::RemoveAt(sayilar, idx);
        return;
    }
    endLevel(*this, soundBoard(*this), {});
}

} // namespace fn

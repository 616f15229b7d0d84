#include "games/puzzle/puzzleParca.h"

#include "games/puzzle/puzzleStart.h"

#include "pieces/Snap.h"
#include "pieces/dragAndDrop.h"
#include "platform/Engine.h"
#include "platform/core/SceneObject.h"
#include "shell/LevelKit.h"

#include <charconv>

namespace fn {

namespace {

eng::Vec2 xy(const eng::SceneObject& o) {
    const eng::Vec3 p = o.worldPosition();
    return {p.x, p.y};
}

} // namespace

// "7" gives 7. "7a" leaves a character unread, "0" is below 1 and an empty name has no digits, so
// these give nothing.
std::optional<int> puzzleParca::numberOf(const std::string& name) {
    int n = 0;
    const auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (err != std::errc() || end != name.data() + name.size() || n < 1) return std::nullopt;
    return n;
}

// Its start point, its place and the picture it uncovers are its board's children.
void puzzleParca::onLoad() {
    if (!object().parent()) fault("a puzzle piece outside its board");
    if (const eng::SceneObject* start = requireChild(object().parent(), "referans")) referans = xy(*start);
}

void puzzleParca::start() {
    const eng::SceneObject* place = requireChild(object().parent(), "y" + object().name);
    const auto number = numberOf(object().name);
    if (!number) fault("a puzzle piece is named by its number");
    if (!place || !number) {
        // A piece that has no place cannot be laid: it leaves the game and the next one comes.
        enabled = false;
        object().setShown(false);
        if (auto* board = object().getInParents<puzzleStart>()) board->olustur();
        return;
    }
    yeri = xy(*place);
    speakNumberAfter(*this, soundBoard(*this, object().parent()), *number, speakDelay);
}

void puzzleParca::update() {
    const auto* drag = object().get<dragAndDrop>();
    if (drag && drag->isDragging) return;
    const eng::Vec3 place{yeri.x, yeri.y, snappedDepth};
    if (snapOrGoHome(object(), {&place, 1}, {catchZone, true}, {referans.x, referans.y, 0}) == 0) snapIn();
}

// Snapped into its place: it never moves again, and the next piece is dealt.
void puzzleParca::snapIn() {
    if (auto* drag = object().get<dragAndDrop>()) drag->enabled = false;
    enabled = false;
    if (auto* board = object().getInParents<puzzleStart>())
        board->olustur();
    else
        fault("no puzzleStart board above it");
    if (auto* sounds = soundBoard(*this, object().parent())) sounds->playlock();
    if (eng::SceneObject* uncover = requireChild(object().parent(), "t" + object().name))
        uncover->setShown(true);
}

} // namespace fn

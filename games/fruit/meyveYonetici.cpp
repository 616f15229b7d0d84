/*
 * Runs the rounds of the fruit level. Each layout draws three counts and one fruit kind, fills the
 * rows, hands the counts to the pieces and frees the slots. Then the code waits until a piece that
 * settles in a slot asks for a judgement, which reads the slots' bos and rakam and the pieces'
 * sirano. Counts and kinds are removed as they are used, and an empty count pool marks the last
 * round.
 */
#include "games/fruit/meyveYonetici.h"

#include "games/fruit/meyvenoTut.h"
#include "games/fruit/rakamYer.h"
#include "games/fruit/yerGorunum.h"
#include "pieces/dragAndDrop.h"
#include "pieces/yertut.h"
#include "platform/Engine.h"
#include "platform/core/RemoveAt.h"
#include "platform/render/Label.h"
#include "shell/LevelKit.h"
#include "shell/canvasChild.h"

#include <algorithm>
#include <string>

namespace fn {

namespace {

// The label on the piece itself, or else on its first shown descendant that has one.
eng::Label* labelOf(const eng::SceneObject& obj) {
    if (auto* l = obj.get<eng::Label>()) return l;
    for (const auto& child : obj.children())
        if (child->shownSelf())
            if (auto* l = labelOf(*child)) return l;
    return nullptr;
}

} // namespace

void meyveYonetici::start() {
    for (int i = 0; i < kRows; ++i)
        if (!row(i)) fault("needs a row holder with meyvenoTut as meyve[" + std::to_string(i) + "]");
    const auto kinds =
        std::count_if(meyveSpr.begin(), meyveSpr.end(), [](const auto& t) { return !t.empty(); });
    if (kinds < 10)
        fault("has " + std::to_string(kinds) + " fruit templates in meyveSpr; ten rounds need ten");
    basla();
}

void meyveYonetici::basla() {
    if (sayilar_.size() < std::size_t(kRows)) {
        fault("has dealt all ten rounds; no new round");
        return;
    }
    showDevam(false);
    clearFruit();
    if (rak.size() < std::size_t(kRows)) rak.resize(kRows);
    for (int i = 0; i < kRows; ++i) {
        if (eng::SceneObject* found = require("rakam" + std::to_string(i + 1))) rak[i] = found;
        rakamYer* p = piece(i);
        if (!p) continue;
        p->enabled = true;
        if (auto* drag = p->object().get<dragAndDrop>()) drag->enabled = true;
        p->sirano = -1;
        p->refyer = p->ilkyer;
        // The first round skips this move because rakamYer::start, which records ilkyer, may not
        // have run yet, and the piece would jump to an unset place.
        if (basladi_) p->object().setWorldPosition(p->ilkyer);
    }

    eng::TemplateRef kind;
    int k = -1;
    if (meyveSpr.empty()) {
        fault("has no fruit kind left in meyveSpr");
    } else {
        k = engine().random.range(0, int(meyveSpr.size()) - 1);
        kind = meyveSpr[k];
    }
    std::vector<int> counts;
    for (int i = 0; i < kRows; ++i) {
        // Drawing removes the number, so each of 1 to 10 turns up three times in the level: 30
        // numbers at three a round last ten rounds.
        const int a = engine().random.range(0, int(sayilar_.size()) - 1);
        const int n = sayilar_[a];
        counts.push_back(n);
        layRow(i, n, kind);
        eng::RemoveAt(sayilar_, a);
    }
    if (k >= 0) eng::RemoveAt(meyveSpr, k);
    dealDigits(counts);

    rakamYer::findSlots(*this, yerler);
    // A right answer leaves all three slots taken, and a taken slot accepts no piece, so they must
    // be freed before the next round can be played.
    for (int i = 0; i < kRows; ++i)
        if (yertut* s = slot(i)) s->bos = true;
    basladi_ = true;
}

// Last round's fruit leave their rows at once, so the holders copied next carry none of them.
void meyveYonetici::clearFruit() {
    for (eng::SceneObject* fruit : engine().scene()->findAllWithTag("klon")) {
        fruit->detach();
        engine().scene()->destroy(fruit);
    }
}

void meyveYonetici::layRow(int i, int count, const eng::TemplateRef& kind) {
    eng::SceneObject* holder = row(i);
    if (!holder) return;
    // Must be set before the copies below are made, since they are clones of the holder and take
    // its count along.
    holder->get<meyvenoTut>()->no = count;
    if (kind.empty()) {
        fault("has no fruit template for row " + std::to_string(i + 1));
        return;
    }
    eng::Scene& scene = *engine().scene();
    if (eng::SceneObject* fruit = scene.clone(kind, holder)) {
        fruit->tag = "klon";
        fruit->setShown(true);
    }
    const eng::Vec3 at = holder->worldPosition();
    for (int j = 1; j < count; ++j) {
        // Each copy is the holder with its first fruit inside, which is why the loop starts at 1:
        // a count of 3 gives the holder's own fruit plus copies at x + 1.6 and x + 3.2.
        eng::SceneObject* copy = scene.cloneAt(*holder, at, 0);
        copy->setWorldPosition({at.x + kFruitStep * float(j), at.y, at.z});
        copy->tag = "klon";
    }
}

void meyveYonetici::dealDigits(std::vector<int> counts) {
    for (int i = 0; i < kRows && !counts.empty(); ++i) {
        // The by-value counts serve as the draw pool: from {4, 7, 4}, drawing index 1 gives this
        // piece the 7 and leaves {4, 4} for the other two.
        const int d = engine().random.range(0, int(counts.size()) - 1);
        if (rakamYer* p = piece(i)) {
            p->rakam = counts[d];
            if (eng::Label* label = labelOf(p->object()))
                label->text = std::to_string(counts[d]);
            else
                fault("the digit piece \"" + p->object().path() + "\" has no text label to show its number");
        }
        eng::RemoveAt(counts, d);
    }
}

void meyveYonetici::meyvehesapla() {
    for (int j = 0; j < kRows; ++j)
        if (!slot(j) || slot(j)->bos) return;
    int wrong = 0;
    for (int j = 0; j < kRows; ++j) {
        yertut& s = *slot(j);
        const int wanted = row(j) ? row(j)->get<meyvenoTut>()->no : -1;
        // Numbers are compared, not pieces: when two rows hold 4 fruits, either piece carrying 4
        // is right in either row. The search for a wrong piece below therefore needs sirano as
        // well as the number.
        if (wanted == s.rakam) {
            // Only a judged row shows the child it is right; a filled slot alone tells nothing.
            if (auto* look = s.object().get<yerGorunum>()) look->dogru = true;
            continue;
        }
        for (int k = 0; k < kRows; ++k) {
            rakamYer* p = piece(k);
            if (!p || p->sirano != j || p->rakam != s.rakam) continue;
            p->object().setWorldPosition(p->ilkyer);
            // refyer must go home with the piece, or its next missed drop would return it to the
            // slot it was just sent away from.
            p->refyer = p->object().worldPosition();
            p->sirano = -1;
            s.rakam = -1;
            s.bos = true;
            ++wrong;
            break;
        }
    }
    sescal* board = sesler();
    if (wrong > 0) {
        if (board) board->playFail();
        return;
    }
    for (int k = 0; k < kRows; ++k)
        if (rakamYer* p = piece(k)) {
            p->enabled = false;
            if (auto* drag = p->object().get<dragAndDrop>()) drag->enabled = false;
        }
    // Counts leave the pool when a round is laid out, so three remain during the ninth round and
    // none during the tenth.
    if (!sayilar_.empty()) {
        if (board) board->playrise05();
        showDevam(true);
    } else {
        endLevel(*this, board, {.outcome = LevelOutcome::Won, .stopClock = true});
    }
}

eng::SceneObject* meyveYonetici::row(int i) const {
    eng::SceneObject* holder = std::size_t(i) < meyve.size() ? meyve[i].get() : nullptr;
    // Callers read meyvenoTut from the result without a check, so a holder that lacks one has to
    // count as missing.
    return holder && holder->get<meyvenoTut>() ? holder : nullptr;
}

rakamYer* meyveYonetici::piece(int i) const {
    eng::SceneObject* p = std::size_t(i) < rak.size() ? rak[i].get() : nullptr;
    return p ? p->get<rakamYer>() : nullptr;
}

yertut* meyveYonetici::slot(int i) const {
    eng::SceneObject* s = std::size_t(i) < yerler.size() ? yerler[i].get() : nullptr;
    return s ? s->get<yertut>() : nullptr;
}

sescal* meyveYonetici::sesler() const { return soundBoard(*this); }

void meyveYonetici::showDevam(bool shown) {
    if (eng::SceneObject* devam = canvasChild(*this, "devam")) devam->setShown(shown);
}

} // namespace fn

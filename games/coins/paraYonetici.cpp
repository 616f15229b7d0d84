#include "games/coins/paraYonetici.h"

#include "games/coins/para.h"

#include "pieces/dragAndDrop.h"
#include "pieces/yertut.h"
#include "platform/Engine.h"
#include "platform/render/Label.h"
#include "shell/LevelKit.h"
#include "shell/sescal.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace fn {

namespace {

std::string quoted(const eng::SceneObject& o) { return "\"" + o.path() + "\""; }

constexpr float kColumnReach = 1.0f; // heap places nearer than this in x lie in one column

} // namespace

void paraYonetici::start() {
    // Checked first because dealHeap() uses refe and coin without testing them. The targets are
    // drawn and shown even when the heap cannot be dealt.
    const bool sceneOk = checkScene();
    auto& rnd = engine().random;
    for (std::size_t i = 0; i < num.size(); ++i) {
        num[i] = rnd.range(1, 10);
        // checkScene() reports a wrong number of labels but lets the level go on, so the index is
        // tested here.
        eng::SceneObject* holder = i < text.size() ? text[i].get() : nullptr;
        if (auto* label = holder ? holder->getInChildren<eng::Label>() : nullptr)
            label->text = std::to_string(num[i]);
    }
    if (sceneOk) dealHeap();
    reportCoinsWithoutPara();
}

// One line for each thing the scene lacks; false when the heap cannot be laid out.
bool paraYonetici::checkScene() {
    if (text.size() != num.size() || yer.size() != num.size())
        fault("has " + std::to_string(num.size()) + " targets in num, " + std::to_string(text.size()) +
              " labels in text and " + std::to_string(yer.size()) +
              " slot markers in yer; it needs one of each per slot");
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!text[i] || !text[i]->getInChildren<eng::Label>())
            fault("text " + std::to_string(i) + " has no text label");
    for (std::size_t i = 0; i < yer.size(); ++i)
        if (!yer[i] || !yer[i]->get<yertut>())
            fault("slot marker yer " + std::to_string(i) + " has no yertut");
    bool ok = true;
    if (!refe) {
        fault("no heap origin in refe");
        ok = false;
    }
    if (!coin) {
        fault("no coin to copy in coin");
        ok = false;
    } else if (!checkCoin(*coin.get())) {
        ok = false;
    }
    if (!ok) fault("the heap is not laid out");
    return ok;
}

// The coin the heap is copied from; its copies share whatever it lacks.
bool paraYonetici::checkCoin(const eng::SceneObject& c) {
    const std::string it = "coin " + quoted(c);
    if (c.tag != "coin") fault(it + " is not tagged \"coin\", so it is never counted");
    if (!c.get<dragAndDrop>()) fault(it + " has no dragAndDrop, so it cannot be dragged");
    const auto* p = c.get<para>();
    if (!p) {
        fault(it + " has no para");
        return false;
    }
    bool ok = true;
    if (p->yer.size() != yer.size()) {
        fault(it + ": para has " + std::to_string(p->yer.size()) + " slot markers in yer, paraYonetici " +
              std::to_string(yer.size()));
        ok = false;
    }
    if (!p->yonet || !p->yonet->get<paraYonetici>()) {
        fault(it + ": para's yonet names no object with paraYonetici");
        ok = false;
    }
    return ok;
}

// total - 1 copies in columns of ten, two units apart, each coin 1/7 above the one before; with the
// scene's own coin the heap holds exactly total coins.
void paraYonetici::dealHeap() {
    const int total = std::accumulate(num.begin(), num.end(), 0);
    const eng::Vec3 origin = refe->worldPosition();
    // Targets 3, 5, 2, 7 and 4 add up to 21, giving 20 copies in two columns. Copy 13 lands in the
    // second column, 2 units across and 3/7 up: the integer division picks the column, the
    // remainder the height.
    for (int i = 0; i < total - 1; ++i) {
        eng::SceneObject* copy = engine().scene()->cloneAt(*coin.get(), origin, 0);
        copy->setWorldPosition({origin.x + 2.0f * float(i / 10), origin.y + float(i % 10) / 7.0f, origin.z});
    }
}

void paraYonetici::lateUpdate() { settleHeap(); }

// Each column keeps the places it was laid out with; the coins lying in it now take the lowest of
// them, in the order they were laid out, so a coin taken from under others lets those drop, and
// one coming home lies between the coins it lay between.
void paraYonetici::settleHeap() {
    std::vector<para*> coins;
    for (eng::SceneObject* c : engine().scene()->findAllWithTag("coin"))
        if (auto* p = c->get<para>(); p && p->started()) coins.push_back(p);
    const auto first = [](const para* p) { return p->firstHeapPlace(); };
    std::sort(coins.begin(), coins.end(), [&](const para* a, const para* b) {
        return first(a).x != first(b).x ? first(a).x < first(b).x : first(a).y < first(b).y;
    });
    for (auto column = coins.begin(); column != coins.end();) {
        const float x = first(*column).x;
        const auto end =
            std::find_if(column, coins.end(), [&](const para* p) { return first(p).x - x >= kColumnReach; });
        std::stable_sort(column, end, [&](const para* a, const para* b) { return first(a).y < first(b).y; });
        auto place = column;
        for (auto it = column; it != end; ++it)
            if ((*it)->restsInHeap()) (*it)->settleTo(first(*place++));
        column = end;
    }
}

void paraYonetici::reportCoinsWithoutPara() {
    const auto coins = engine().scene()->findAllWithTag("coin");
    const auto bare =
        std::count_if(coins.begin(), coins.end(), [](auto* c) { return !c->template get<para>(); });
    if (bare == 0) return;
    const auto first =
        std::find_if(coins.begin(), coins.end(), [](auto* c) { return !c->template get<para>(); });
    fault(std::to_string(bare) + " objects tagged \"coin\" have no para and are never counted, the first " +
          quoted(**first));
}

// Counts afresh on each call, so a coin that changes its no needs no tally corrected. Passing -1
// would count the coins in no slot.
int paraYonetici::parasayisi(int no) const {
    int n = 0;
    for (eng::SceneObject* c : engine().scene()->findAllWithTag("coin"))
        if (const auto* p = c->get<para>(); p && p->no == no) ++n;
    return n;
}

// The slot passed in is ignored, because the last coin settles all slots at once, not just the one
// it landed in.
void paraYonetici::yernumArt(int) {
    int placed = 0;
    for (std::size_t i = 0; i < num.size(); ++i)
        placed += parasayisi(int(i));
    const int target = std::accumulate(num.begin(), num.end(), 0);
    // Only provisionally true: the loop below takes it back for any wrong slot, which lets para
    // stack coins again.
    bitti = placed >= target;
    if (!bitti) return;

    sescal* board = soundBoard(*this);
    for (std::size_t i = 0; i < yer.size(); ++i) {
        const int want = i < num.size() ? num[i] : 0;
        // With targets 3 and 5 but 4 coins in each, both slots are emptied and those 8 coins go
        // back to the heap, while slots with the right count keep theirs.
        if (parasayisi(int(i)) == want) continue;
        if (board) board->playcoin3();
        for (eng::SceneObject* c : engine().scene()->findAllWithTag("coin"))
            if (auto* p = c->get<para>(); p && p->no == int(i)) p->sendHome();
        // sendHome() does not lower the marker, so it returns to its starting place here;
        // otherwise the next coin would be stacked above an empty slot.
        if (eng::SceneObject* marker = yer[i].get())
            if (const auto* slot = marker->get<yertut>()) marker->setWorldPosition(slot->ilkpos);
        bitti = false;
    }
    // Tested after the whole loop, so one wrong slot is enough to keep the level going.
    if (bitti) endLevel(*this, board, {.outcome = LevelOutcome::Won, .stopClock = true});
}

} // namespace fn

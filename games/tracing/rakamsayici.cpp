/*
 * Steps through the tracing sets by index. start() reports absent sets and speaks the first
 * number; arttir() hides the continue button and the current set, advances rakamsira, and then
 * either speaks and shows the next set or ends the level.
 */
#include "games/tracing/rakamsayici.h"

#include "platform/Engine.h"
#include "shell/LevelKit.h"

#include <string>

namespace fn {

sescal* rakamsayici::sesler() const { return soundBoard(*this); }

void rakamsayici::start() {
    if (rakamlar.size() < kNumbers)
        engine().fault(object().path() + ": rakamsayici needs 10 tracing sets in rakamlar, has " +
                       std::to_string(rakamlar.size()));
    for (std::size_t k = 0; k < rakamlar.size(); ++k)
        if (!rakamlar[k])
            engine().fault(object().path() + ": tracing set " + std::to_string(k) +
                           " of rakamlar is missing");
    if (auto* s = sesler()) s->playsayilar(0);
}

// An index out of range or a missing set is ignored, so a gap already reported by start() does not
// stop arttir().
void rakamsayici::showSet(int k, bool shown) {
    if (k < 0 || std::size_t(k) >= rakamlar.size() || !rakamlar[std::size_t(k)]) return;
    rakamlar[std::size_t(k)]->setShown(shown);
}

void rakamsayici::arttir() {
    eng::SceneObject* canvas = engine().scene()->find("Canvas");
    if (eng::SceneObject* devam = canvas ? canvas->child("devam") : nullptr)
        devam->setShown(false);
    else
        engine().fault(object().path() + ": no continue button \"devam\" under a shown \"Canvas\"");
    showSet(rakamsira, false);
    ++rakamsira;
    // From index 9 the increment gives 10, which ends the level and shows no further set.
    if (rakamsira > kNumbers - 1)
        endLevel(*this, nullptr, {}); // the applause came with the tenth number's last stroke
    else if (auto* s = sesler())
        s->playsayilar(rakamsira);
    // The sweep runs before the next set is shown, so it cannot remove a line which that set
    // creates afterwards.
    for (eng::SceneObject* l : engine().scene()->findAllWithTag("line"))
        engine().scene()->destroy(l);
    if (rakamsira <= kNumbers - 1) showSet(rakamsira, true);
}

} // namespace fn

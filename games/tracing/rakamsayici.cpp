/*
 * Steps through the ten tracing sets: start checks the scene's list and speaks the first number,
 * then each call of arttir hides the current set, advances the index and either shows the next set
 * or ends the level. After the tenth set the index stays at 10, one past the last.
 */
#include "games/tracing/rakamsayici.h"

#include "platform/Engine.h"
#include "shell/LevelKit.h"
#include "shell/canvasChild.h"

#include <string>

namespace fn {

sescal* rakamsayici::sesler() const { return soundBoard(*this); }

void rakamsayici::start() {
    if (rakamlar.size() < kNumbers)
        fault("needs 10 tracing sets in rakamlar, has " + std::to_string(rakamlar.size()));
    for (std::size_t k = 0; k < rakamlar.size(); ++k)
        if (!rakamlar[k]) fault("tracing set " + std::to_string(k) + " of rakamlar is missing");
    if (auto* s = sesler()) s->playsayilar(0);
}

void rakamsayici::showSet(int k, bool shown) {
    if (k < 0 || std::size_t(k) >= rakamlar.size() || !rakamlar[std::size_t(k)]) return;
    rakamlar[std::size_t(k)]->setShown(shown);
}

void rakamsayici::arttir() {
    if (eng::SceneObject* devam = canvasChild(*this, "devam")) devam->setShown(false);
    showSet(rakamsira, false);
    ++rakamsira;
    if (rakamsira > kNumbers - 1)
        endLevel(*this, nullptr, {}); // the applause came with the tenth number's last stroke
    else if (auto* s = sesler())
        s->playsayilar(rakamsira);
    // Swept before the next set is shown, so a line that appears with that set is not among those
    // destroyed.
    for (eng::SceneObject* l : engine().scene()->findAllWithTag("line"))
        engine().scene()->destroy(l);
    if (rakamsira <= kNumbers - 1) showSet(rakamsira, true);
}

} // namespace fn

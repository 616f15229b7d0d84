/*
 * Deals out the numbered balls level at its start: each ball draws a place from the balls' own
 * positions and a number from `sayilar`, and what is drawn is removed, so nothing repeats. The
 * number goes to the ball's `sayitut`, which compares it with `no` at each tap, and also to
 * `topno` and the ball's label.
 */
#include "games/balls/topYonetici.h"

#include "games/balls/sayitut.h"

#include "platform/Engine.h"
#include "platform/core/RemoveAt.h"
#include "platform/render/Label.h"

#include <string>

namespace fn {

void topYonetici::start() {
    // All places are read before any ball moves, or a moved ball's new place would be listed
    // twice.
    std::vector<eng::Vec3> places;
    for (const auto& ball : top)
        if (ball) places.push_back(ball->worldPosition());
    if (places.size() != top.size() || top.size() > sayilar.size())
        fault("needs its balls, and a number for each");
    // `topno` is a scene field and may arrive shorter than `top`, and the loop writes to it by
    // ball index.
    if (topno.size() < top.size()) topno.resize(top.size(), 0);

    auto& rnd = engine().random;
    for (std::size_t j = 0; j < top.size(); ++j) {
        eng::SceneObject* ball = top[j].get();
        if (!ball || places.empty() || sayilar.empty()) continue;
        const int p = rnd.range(0, int(places.size()) - 1);
        ball->setWorldPosition(places[p]);
        eng::RemoveAt(places, p);

        const int s = rnd.range(0, int(sayilar.size()) - 1);
        topno[j] = sayilar[s];
        if (auto* kod = ball->get<sayitut>()) kod->sayi = sayilar[s];
        for (const auto& child : ball->children())
            if (auto* label = child->getInChildren<eng::Label>()) {
                label->text = std::to_string(sayilar[s]);
                break;
            }
        // Removed last, since the lines above still read `sayilar[s]`.
        eng::RemoveAt(sayilar, s);
    }
}

} // namespace fn

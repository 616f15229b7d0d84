/*
 * Deals three choices to a pick-the-number panel on its start. The object's name gives the right
 * number; two random draws without replacement give the wrong ones and a third draw picks the
 * button order. Each choice goes both to the button's dogrumu, as a number, and to its label, as
 * text, so the two agree.
 */
#include "games/quiz/startpanel.h"

#include "games/quiz/QuizNumbers.h"
#include "games/quiz/dogrumu.h"
#include "platform/Engine.h"
#include "platform/render/Label.h"

#include <string>

namespace fn {

namespace {

// The numbers of `from` other than `n`, in order.
std::vector<int> without(const std::vector<int>& from, int n) {
    std::vector<int> out;
    for (int v : from)
        if (v != n) out.push_back(v);
    return out;
}

} // namespace

void startpanel::start() {
    const std::string& name = object().name;
    const auto number = readNumber(name);
    // The draws below need the panel's number among exactly ten, leaving nine others.
    if (!number || *number < 1 || *number > 10) {
        fault("needs a panel named by a number from 1 to 10, not \"" + name + "\"");
        return;
    }
    sayi_ = *number;
    eng::SceneObject* t[kButtons];
    for (int i = 0; i < kButtons; ++i)
        t[i] = requireChild(&object(), "Text" + std::to_string(i + 1));
    const std::vector<int> others = without(sayilar_, sayi_);
    // With nine others the valid indices are 0 to 8, and after removing w1 they are 0 to 7. For
    // panel 6, index 5 gives w1 = 7, then index 0 gives w2 = 1.
    const int w1 = others[engine().random.range(0, 8)];
    const std::vector<int> rest = without(others, w1);
    const int w2 = rest[engine().random.range(0, 7)];
    if (!t[0]) engine().log.line("NULLLL");
    const int k = engine().random.range(0, 2);
    // Row k puts the right number on button k + 1: with 6, 7 and 1, k = 2 gives 1, 7, 6.
    const int values[3][kButtons] = {{sayi_, w1, w2}, {w1, sayi_, w2}, {w2, w1, sayi_}};
    for (int i = 0; i < kButtons; ++i) {
        if (!t[i]) continue;
        auto* button = t[i]->get<dogrumu>();
        auto* label = t[i]->get<eng::Label>();
        if (!button || !label) {
            fault("the number button \"" + t[i]->path() + "\" needs dogrumu and a text label");
            continue;
        }
        button->sayi = values[k][i];
        label->text = std::to_string(values[k][i]);
    }
}

} // namespace fn

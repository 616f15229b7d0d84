/*
 * Runs the quiz from a list of numbers not asked yet. Each sayiyap() call takes one at random,
 * builds the row and the answers around it, writes them into the labels and starts their clips.
 * The first call comes from start(), later ones from outside, and the call that finds the list
 * empty ends the level.
 */
#include "games/quiz/sayiBul.h"

#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/core/RemoveAt.h"
#include "platform/render/Label.h"
#include "shell/LevelKit.h"

#include <string>

namespace fn {

void sayiBul::start() { sayiyap(); }

void sayiBul::finish() {
    // Calls that come after the list has run out must not end the level twice.
    if (bitti_) return;
    bitti_ = true;
    eng::SceneObject* parent = object().parent();
    if (!parent) fault("no parent holding the \"Panel\" to end the level with");
    eng::SceneObject* panel = requireChild(parent, "Panel");
    endLevel(*this, soundBoard(*this), {.showPanel = panel != nullptr, .panel = panel});
}

void sayiBul::write(const eng::ObjectRef& to, const char* field, const std::string& text,
                    const eng::FontMaterialRef* material) {
    auto* label = to ? to->get<eng::Label>() : nullptr;
    if (!label) {
        fault(std::string(field) + " is not a text label");
        return;
    }
    label->text = text;
    if (material) label->material = *material;
}

void sayiBul::playOn(eng::SceneObject* obj, const char* field, const char* clip) {
    auto* clips = obj ? obj->get<eng::Animation>() : nullptr;
    if (clips)
        clips->play(clip);
    else
        fault("no clip player for \"" + std::string(clip) + "\" at " + field);
}

void sayiBul::sayiyap() {
    if (sayilar_.empty()) {
        finish();
        return;
    }
    eng::Random& random = engine().random;
    const int at = random.range(0, int(sayilar_.size()) - 1);
    const int n = sayilar_[at];
    // The number leaves the list as it is asked, so it cannot come again.
    eng::RemoveAt(sayilar_, at);
    sayino = n;

    // Material i marks the "?", material j everything else.
    const eng::FontMaterialRef *mi = nullptr, *mj = nullptr;
    if (mat.size() < 2) fault("needs two materials in mat");
    if (!mat.empty()) {
        const int count = int(mat.size());
        const int i = random.range(0, count - 1);
        int j = random.range(0, count - 1);
        // With three materials and both draws 2, j becomes 0. With a single material both stay 0,
        // so the "?" looks like the rest.
        if (j == i) j = (i + 1) % count;
        mi = &mat[i];
        mj = &mat[j];
    }

    int p = random.range(0, 2);         // the place of the "?"
    const int q = random.range(0, 2);   // the place of the right answer
    if (n == 1) p = random.range(0, 1); // the row never holds -1

    // Two wrong answers from 0 to 9, apart from each other and from n.
    int w1 = random.range(0, 9);
    int w2 = random.range(0, 9);
    // The step wraps, so a 9 that equals n becomes 0. When n is 10 neither draw can match it.
    if (w1 == n) w1 = (w1 + 1) % 10;
    if (w2 == n) w2 = (w2 + 1) % 10;
    if (w2 == w1) {
        // With n = 5 and both draws 4, w2 goes to 5, meets n and ends at 6.
        w2 = (w1 + 1) % 10;
        if (w2 == n) w2 = (w2 + 1) % 10;
    }

    const int answers[3][3] = {{n, w1, w2}, {w1, n, w2}, {w1, w2, n}};
    const eng::ObjectRef* a[3] = {&a1, &a2, &a3};
    const char* aNames[3] = {"a1", "a2", "a3"};
    for (int k = 0; k < 3; ++k)
        write(*a[k], aNames[k], std::to_string(answers[q][k]), mj);

    // For n = 7 and p = 1 this is 6, and the row reads 6 ? 8.
    const int first = n - p; // the row counts up from here, the "?" at place p
    const eng::ObjectRef* u[3] = {&u1, &u2, &u3};
    const char* uNames[3] = {"u1", "u2", "u3"};
    for (int k = 0; k < 3; ++k)
        write(*u[k], uNames[k], k == p ? "?" : std::to_string(first + k), k == p ? mi : mj);

    for (int k = 0; k < 3; ++k)
        playOn(u[k]->get(), uNames[k], "ScaleAnim");
    // The answer fields point at labels, while this clip belongs to the button above each one.
    for (int k = 0; k < 3; ++k)
        playOn(a[k]->get() ? a[k]->get()->parent() : nullptr, aNames[k], "scale2");
}

} // namespace fn

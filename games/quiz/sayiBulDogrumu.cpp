/*
 * Judges a tap on an answer button against sayino of the quiz that mscript points to. A wrong
 * answer plays the label's clip. The right one plays a sound and a burst, has the number spoken
 * and starts a countdown. When that runs out, update() has the quiz ask its next question.
 */
#include "games/quiz/sayiBulDogrumu.h"

#include "games/quiz/QuizNumbers.h"
#include "games/quiz/sayiBul.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Layout.h"
#include "platform/render/Particles.h"
#include "shell/LevelKit.h"

namespace fn {

void sayiBulDogrumu::start() { zaman_ = defzaman_; }

sayiBul* sayiBulDogrumu::quiz() const {
    auto* q = mscript ? mscript->get<sayiBul>() : nullptr;
    if (!q) fault("mscript carries no sayiBul");
    return q;
}

void sayiBulDogrumu::onUiClick(const eng::PointerEvent&) {
    // Taps during the countdown are ignored, so one right answer moves the quiz on once.
    if (basladi_) return;
    const auto* label = labelObject ? labelObject->get<eng::Label>() : nullptr;
    if (!label) {
        fault("labelObject is not a text label");
        return;
    }
    const auto answer = readNumber(label->text);
    if (!answer) {
        fault("the answer label \"" + labelObject->path() + "\" holds no number (\"" + label->text + "\")");
        return;
    }
    sayiBul* q = quiz();
    if (!q) return;
    if (*answer != q->sayino) {
        if (auto* clips = labelObject->get<eng::Animation>())
            clips->playDefault();
        else
            fault("the answer label \"" + labelObject->path() + "\" has no clip player");
        return;
    }
    sescal* board = soundBoard(*this, mscript.get());
    if (board) board->playupmid();
    // A fault in the burst ends only the burst; the countdown below still starts.
    burst();
    basladi_ = true;
    if (auto* clips = object().get<eng::Animation>())
        clips->play("basari");
    else
        fault("an answer button without a clip player");
    speakNumberAfter(*this, board, q->sayino, kSpeakAfter);
}

// The emitter moves to the button's centre: in its canvas when it is a UI object, else to the world
// point under the button.
void sayiBulDogrumu::burst() {
    auto* emitter = particle ? particle->getInChildren<eng::Particles>() : nullptr;
    eng::Quad quad;
    if (!emitter || !eng::uiQuad(engine(), object(), quad)) {
        fault("no particle emitter in particle, or a button outside a canvas");
        return;
    }
    eng::SceneObject& at = *particle.get();
    // The depth is kept, as only the position across the screen is to change.
    const float z = at.worldPosition().z;
    // Points 0 and 2 are taken as opposite corners, so (100, 40) and (300, 80) give the centre
    // (200, 60).
    const eng::Vec2 centre = (quad.p[0] + quad.p[2]) * 0.5f;
    eng::UiPlacement place;
    const eng::Vec2 to = eng::uiPlacement(engine(), at, place)
                             ? eng::screenToCanvas(place, centre)
                             : eng::WorldView::of(engine()).screenToWorld(centre);
    at.setWorldPosition({to.x, to.y, z});
    emitter->play();
}

void sayiBulDogrumu::update() {
    if (!basladi_) return;
    zaman_ -= dt();
    if (zaman_ > 0) return;
    // The button is made ready again before the next question is asked, since it will serve that
    // one too.
    basladi_ = false;
    zaman_ = defzaman_;
    if (sayiBul* q = quiz()) q->sayiyap();
}

} // namespace fn

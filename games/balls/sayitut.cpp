#include "games/balls/sayitut.h"

#include "games/balls/topYonetici.h"

#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "shell/LevelKit.h"

#include <string>

namespace fn {

void sayitut::start() { yonet_ = require("parcalar"); }

void sayitut::onPointerDown(const eng::PointerEvent&) {
    // Taps come before the frame's first steps: a ball pressed in the level's first frame has no
    // number and no manager yet, and the press is no answer.
    if (!started()) return;
    topYonetici* manager = yonet_ ? yonet_->get<topYonetici>() : nullptr;
    if (!manager) {
        fault("no manager");
        return;
    }
    engine().log.line("basildi " + std::to_string(sayi) + "-" + std::to_string(manager->no));
    auto* clips = object().get<eng::Animation>();
    if (sayi != manager->no) {
        if (!tamam_ && clips) clips->play("sagsol");
        return;
    }
    if (tamam_) return;
    if (clips) clips->play("numara3");
    playBurst(object());
    tamam_ = true;
    ++manager->no;
    if (auto* board = soundBoard(*this, yonet_.get())) {
        board->playsayilar(sayi - 1);
        board->playrisegec();
    }
    if (sayi == 12) panelgostergec();
}

void sayitut::panelgoster() { panelgostergec(); }

void sayitut::panelgostergec() {
    after(3, [this] { endLevel(*this, yonet_ ? soundBoard(*this, yonet_.get()) : nullptr, {}); });
}

} // namespace fn

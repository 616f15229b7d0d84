#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Registry.h"

namespace eng {
class Label;
}

namespace fn {

// One cup: hangs until it is tapped, then falls; once it has been still for six frames it spawns
// the next cup higher up and raises the camera's target; a cup that sinks to the tower top instead
// of landing on it ends the attempt: the tower stands still for a moment with the cup marked, then
// the end panel opens with its try-again look.
class dokunbirak : public eng::Component {
  public:
    static constexpr float kStill = 0.01f;     // world units per second, on each axis
    static constexpr int kRestFrames = 6;      // still frames, not necessarily in a row
    static constexpr float kHangHeight = 8;    // world units above the floor marker for the second cup
    static constexpr float kCupStep = 3.7f;    // world units from one cup to the next
    static constexpr float kSinkSpeed = 1;     // world units per second, of a hanging clone
    static constexpr float kFailMargin = 0.1f; // world units above the tower top
    static constexpr int kFixedCups = 2;       // the bottom cups, fixed once at rest
    static constexpr float kShowWhy = 1.2f;    // real seconds the missed cup is shown before the panel

    eng::TemplateRef kup; // the cup that is cloned for the next one
    int kupno = 0;        // the cup count when this cup appeared

    static void describe(eng::TypeBuilder<dokunbirak>& t) {
        t.field("kup", &dokunbirak::kup).field("kupno", &dokunbirak::kupno);
    }
    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { birak(); }
    // Drops the cup, as a tap on it does: it falls under gravity and stops swaying.
    void birak();

    bool atRest() const { return yapti_; }
    bool failed() const { return yapti2_; }
    int stillFrames() const { return sayac_; }

  private:
    eng::Label* label() const;
    void comeToRest(int count);
    void fail();
    void awaitPanel();

    bool yapti_ = false;
    eng::ObjectRef yer_;
    eng::ObjectRef sphere_;
    int sayac_ = 0;
    bool yapti2_ = false;
    float panelIn_ = 0; // real seconds until the panel opens after a failure
};

} // namespace fn

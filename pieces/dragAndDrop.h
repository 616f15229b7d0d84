#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// A world piece the finger drags (it needs a collider so that presses reach it). It follows the
// pointer at the offset where it was grabbed; its depth never changes. Disabling it stops the
// following only: a press and a release still set and clear `isDragging`.
class dragAndDrop : public eng::Component {
  public:
    bool isDragging = false; // from the press on the piece until its release

    static void describe(eng::TypeBuilder<dragAndDrop>& t) {
        t.field("isDragging", &dragAndDrop::isDragging);
    }

    void onPointerDown(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent&) override { isDragging = false; }
    void update() override;

  private:
    eng::Vec2 difference_; // pointer's world point minus the piece's position at the press
};

} // namespace fn

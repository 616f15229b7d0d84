#pragma once
// Something that can lie over the game: it steps with real time, may cover the game (which then
// stands still and hears no pointer), takes the pointer while it covers, and draws on top. The ad
// service is one; the frame loop, drawing and input know it only through this.
#include "platform/core/PointerInput.h"

namespace eng {

struct DrawList;

class Overlay {
  public:
    virtual ~Overlay() = default;
    // Once per frame with real seconds, before the game's steps.
    virtual void update(float realSeconds) = 0;
    virtual bool coversGame() const = 0;
    // A press it takes although it does not cover the game (a tap on a banner); the rest of that
    // press comes to it too.
    virtual bool claims(const PointerInput& press) const {
        (void)press;
        return false;
    }
    // Every pointer event while it covers the game, and those of a press it claimed.
    virtual void pointer(const PointerInput& e) = 0;
    // Drawn above everything.
    virtual void draw(DrawList& list) = 0;
};

} // namespace eng

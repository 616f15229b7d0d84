#pragma once
// The ad service as the platform offers it. The game asks for banners and full-screen ads; the
// service loads them in the background and reports back on the game's loop.
#include "input/Input.h"
#include "render/DrawList.h"

#include <nlohmann/json.hpp>

namespace eng {

class AdService {
public:
    virtual ~AdService() = default;
    // Called once per frame with real seconds, before the game's steps.
    virtual void update(float realSeconds) = 0;
    // While a full-screen ad is shown it covers the game, which stands still, and takes the pointer.
    virtual bool coversGame() const = 0;
    virtual void pointer(const PointerInput& e) = 0;
    // Banner and overlay, drawn above everything.
    virtual void draw(DrawList& list) = 0;
    // What the service was asked, in order, and whether the banner is shown (the dump's "ads").
    virtual nlohmann::json record() const = 0;
    // A new scene: handlers that pointed into the old one are forgotten.
    virtual void sceneChanged() {}
};

} // namespace eng

#pragma once

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// On the cup level's end panel: pauses the game when the panel opens, and restarts the level.
class MenuScript : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<MenuScript>& t) { t.op("yenidenYuke", &MenuScript::yenidenYuke); }
    // The panel is the shared end panel: its again button ("Tekrar") is bound here to restart the
    // tower, as the panel is shown and before any click can reach it.
    void onLoad() override;
    void start() override;
    // A fresh copy of the level with the clock running; the next attempt starts on the floor.
    void yenidenYuke();

  private:
};

} // namespace fn

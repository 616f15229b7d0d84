#pragma once
#include "shell/autoplay/Autoplay.h"

#include "platform/core/ObjectRef.h"

#include <vector>

namespace fn {

// Plays the balloon level as a child would: reads the target number and taps rising balloons that
// show it, where no other balloon lies over the spot. The losing play taps balloons with other
// numbers until the level stops.
class BalloonPlayer : public AutoplayPlayer {
  public:
    explicit BalloonPlayer(bool losing) : losing_(losing) {}
    Status step(AutoplayContext& ctx) override;

  private:
    bool tappedBefore(const eng::SceneObject* balloon) const;

    bool losing_;
    std::vector<eng::ObjectRef> tapped_; // a balloon waiting to pop by itself ignores taps
};

} // namespace fn

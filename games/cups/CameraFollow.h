#pragma once

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// On the main camera: glides up after the growing tower, and once the tower is complete glides to
// an overview of all of it, zooming out, with the applause and the end panel.
class CameraFollow : public eng::Component {
  public:
    static constexpr float kFollow = 0.02f;          // share of the gap closed per frame
    static constexpr float kOverviewHeight = 35.5f;  // world units
    static constexpr float kOverviewHalf = 45.6f;    // view half-height, world units
    static constexpr float kOverviewFactor = 0.015f; // share of the gap closed per frame
    static constexpr float kPanelHalf = 45;          // view half-height that opens the end panel
    static constexpr float kDepth = -10;

    float y = 0; // target height while the tower grows

    static void describe(eng::TypeBuilder<CameraFollow>& t) { t.field("y", &CameraFollow::y); }
    void start() override;
    void update() override;

  private:
};

} // namespace fn

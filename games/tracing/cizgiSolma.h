#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// Wipes a finger line gently: once enabled, the line on its object fades out over `sure` seconds of
// game time and the object is then removed. Line templates carry it switched off.
class cizgiSolma : public eng::Component {
  public:
    float sure = 0.3f; // seconds from full colour to gone, above 0

    static void describe(eng::TypeBuilder<cizgiSolma>& t) { t.field("sure", &cizgiSolma::sure); }
    void start() override;
    void update() override;

    // Starts the fade of `line`; a line that cannot fade (it has no such component) goes at once.
    static void wipe(eng::SceneObject& line);

  private:
    float gecen_ = 0; // seconds faded so far
    float alpha_ = 1; // the line's own opacity when the fade began
};

} // namespace fn

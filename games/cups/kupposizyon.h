#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Registry.h"

namespace fn {

// Starts a cup's sway at a random phase and, for the first cup of an attempt, puts the tower-top
// marker on the floor marker.
class kupposizyon : public eng::Component {
  public:
    static constexpr float kMaxPhase = 2.5f; // seconds into the sway clip
    // The marker stands on the floor for the current attempt. One value for the whole run of the
    // program: it outlives the scene, so a reload of the level sees what the last attempt left.
    static inline bool tamamDur = false;
    // One of the cup's scene fields by contract, so kept, though no step plays it: the sway is the
    // clip player's "kupSagSol".
    eng::ClipRef anim;

    static void describe(eng::TypeBuilder<kupposizyon>& t) { t.field("anim", &kupposizyon::anim); }
    void start() override;

  private:
    eng::ObjectRef sphere_;
};

} // namespace fn

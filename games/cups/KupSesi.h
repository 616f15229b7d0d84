#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// A cup's knock: every collision contact restarts its audio player's own clip.
class KupSesi : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<KupSesi>&) {}
    void onCollisionEnter(const eng::Contact&) override;
};

} // namespace fn

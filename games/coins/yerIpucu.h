#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// The picture on a slot marker that shows where the next coin goes. The marker climbs one coin
// height for each coin in the slot; once it stands ten coins up the slot is full and the picture
// goes away, so it never invites a coin the slot would refuse.
class yerIpucu : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<yerIpucu>&) {}
    void lateUpdate() override;
};

} // namespace fn

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

class dragAndDrop;

// A held digit piece grows a little, so the child sees it is picked up; let go, it is its own size.
class tasKaldir : public eng::Component {
  public:
    float buyukluk = 1.15f; // times its own size while held

    static void describe(eng::TypeBuilder<tasKaldir>& t) { t.field("buyukluk", &tasKaldir::buyukluk); }
    void start() override;
    void lateUpdate() override;

  private:
    dragAndDrop* drag_ = nullptr;
    eng::Vec3 own_; // the piece's own scale
};

} // namespace fn

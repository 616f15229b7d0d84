#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// On "Canvas": the number of cups at rest in the current attempt, 0 to 20, which every other piece
// of the cup level reads.
class kupsifirla : public eng::Component {
  public:
    static constexpr int kWinningCount = 20;
    int kupsayisi = 0;

    static void describe(eng::TypeBuilder<kupsifirla>& t) { t.field("kupsayisi", &kupsifirla::kupsayisi); }
    void start() override;
};

} // namespace fn

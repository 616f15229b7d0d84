#pragma once

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

// Gives a cup its colour: the picture of its place in the tower, taken in turn from `renkler`, so
// that neighbouring cups differ. Reads the cup count when the cup shows up, as its number does.
class kupRenk : public eng::Component {
  public:
    std::vector<eng::SpriteRef> renkler; // one picture per colour

    static void describe(eng::TypeBuilder<kupRenk>& t) { t.field("renkler", &kupRenk::renkler); }
    void start() override;

  private:
};

} // namespace fn

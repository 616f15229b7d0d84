#pragma once
#include "platform/core/Component.h"
#include "platform/core/Refs.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

// Gives the labels of its panel's buttons "Text1", "Text2" and "Text3" a font material each, drawn
// at random from `mat` (two may get the same).
class randMaterial : public eng::Component {
  public:
    std::vector<eng::FontMaterialRef> mat; // at least one

    static void describe(eng::TypeBuilder<randMaterial>& t) { t.field("mat", &randMaterial::mat); }
    void start() override;
};

} // namespace fn

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// A number tag that says its number when it is tapped, for a child who does not read the digits
// yet. The number is the one its label shows; the voice comes from the sound board on `ses`.
class sayiyiSoyle : public eng::Component {
  public:
    eng::ObjectRef ses; // the object carrying the sound board

    static void describe(eng::TypeBuilder<sayiyiSoyle>& t) { t.field("ses", &sayiyiSoyle::ses); }
    void onPointerDown(const eng::PointerEvent&) override;
};

} // namespace fn

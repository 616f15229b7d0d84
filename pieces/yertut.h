#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneObject.h"

namespace fn {

// A drop slot: where it stood at its first frame, whether it is empty, and the number of the piece
// lying in it. The games read and write the fields directly.
class yertut : public eng::Component {
  public:
    eng::Vec3 ilkpos; // the slot's position at its first frame
    bool bos = true;  // the slot is empty
    int rakam = -1;   // the number of the piece in the slot; -1 when none

    static void describe(eng::TypeBuilder<yertut>& t) {
        t.field("ilkpos", &yertut::ilkpos).field("bos", &yertut::bos).field("rakam", &yertut::rakam);
    }
    void start() override {
        ilkpos = object().worldPosition();
        bos = true;
        rakam = -1;
    }
};

} // namespace fn

/*
 * Draws a font material for each of three button labels when the panel starts; a missing label is
 * reported and the others still get theirs.
 */
#include "games/quiz/randMaterial.h"

#include "platform/Engine.h"
#include "platform/render/Label.h"

#include <string>

namespace fn {

void randMaterial::start() {
    if (mat.empty()) {
        fault("no materials in mat");
        return;
    }
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        eng::SceneObject* child = object().child(name);
        auto* label = child ? child->get<eng::Label>() : nullptr;
        if (!label) {
            fault("no button \"" + std::string(name) + "\" with a text label");
            continue;
        }
        // Both ends of the range can be drawn, hence the - 1.
        label->material = mat[engine().random.range(0, int(mat.size()) - 1)];
    }
}

} // namespace fn

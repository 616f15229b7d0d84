/*
 * Lowers the line's alpha with elapsed time and destroys the object at zero; wipe() starts this by
 * enabling the component.
 */
#include "games/tracing/cizgiSolma.h"

#include "platform/Engine.h"
#include "platform/render/Line.h"

#include <algorithm>

namespace fn {

void cizgiSolma::start() {
    if (auto* line = object().get<eng::Line>()) alpha_ = line->color.a;
}

void cizgiSolma::update() {
    gecen_ += dt();
    // With sure at 0.3, 0.15 seconds leaves half. Clamping gives the exact 0 tested below.
    const float left = sure > 0 ? std::max(0.0f, 1 - gecen_ / sure) : 0;
    if (auto* line = object().get<eng::Line>()) line->color.a = alpha_ * left;
    if (left == 0) engine().scene()->destroy(&object());
}

void cizgiSolma::wipe(eng::SceneObject& line) {
    if (auto* fade = line.get<cizgiSolma>())
        fade->enabled = true;
    else if (eng::Scene* scene = line.scene())
        scene->destroy(&line);
}

} // namespace fn

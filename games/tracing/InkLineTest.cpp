/*
 * Gathers pointer positions into a polyline while izin allows it. update() ends the line on a
 * release, switching this component off and enabling the clone from startLine(); while the pointer
 * is held it appends points that lie far enough from the last and has UpdateLine() pass them to
 * the Line. With izin false, releases are ignored as well.
 */
#include "games/tracing/InkLineTest.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Line.h"

namespace fn {

void InkLineTest::onLoad() {
    if (eng::Camera* camera = eng::mainCamera(engine())) thisCamera_ = &camera->object();
    inkLine_ = object().get<eng::Line>();
    if (!inkLine_) fault("no Line to draw on");
}

void InkLineTest::update() {
    if (!izin) return;
    const eng::PointerState& pointer = engine().input().pointer();
    if (pointer.released) {
        enabled = false;
        if (auto* next = startLine(*this, linepref))
            if (auto* ink = next->get<InkLineTest>()) ink->enabled = true;
    }
    if (!pointer.held) return;
    const eng::Vec2 at = engine().input().pointerWorld();
    eng::SceneObject* cameraObject = thisCamera_.get();
    const eng::Camera* camera = cameraObject ? cameraObject->get<eng::Camera>() : nullptr;
    // Puts points on the camera's near plane: a camera at z -10 with nearClip 0.3 gives -9.7.
    // Without a camera the depth is 0.
    const float depth = camera ? cameraObject->worldPosition().z + camera->nearClip : 0;
    const eng::Vec3 p{at.x, at.y, depth};
    if (lastPos_.distance(p) <= threshold) return;
    lastPos_ = p;
    linePoints_.push_back(p);
    UpdateLine();
}

eng::SceneObject* InkLineTest::startLine(const eng::Component& caller, const eng::TemplateRef& linepref) {
    if (linepref.empty()) {
        caller.fault("no linepref to start a finger line from");
        return nullptr;
    }
    eng::SceneObject* line = caller.engine().scene()->clone(linepref);
    if (auto* ink = line ? line->get<InkLineTest>() : nullptr; ink && ink->linepref.empty())
        ink->linepref = linepref;
    return line;
}

void InkLineTest::UpdateLine() {
    if (!inkLine_) return;
    inkLine_->startWidth = startWidth;
    inkLine_->endWidth = endWidth;
    const int count = int(linePoints_.size());
    inkLine_->setPositionCount(count);
    // Only new points are sent: with lineCount_ 4 and count 5, just index 4 is written. This
    // relies on setPositionCount() keeping the earlier positions.
    for (int i = lineCount_; i < count; ++i)
        inkLine_->setPosition(i, linePoints_[std::size_t(i)]);
    lineCount_ = count;
}

} // namespace fn

#pragma once
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Registry.h"

#include <limits>
#include <vector>

namespace eng {
class Line;
}

namespace fn {

// A finger line: while drawing is allowed and the finger is held, the finger's path becomes the
// points of the polyline on the same object. Lifting the finger while drawing is allowed ends this
// line for good and starts a fresh one from `linepref`.
class InkLineTest : public eng::Component {
  public:
    float startWidth = 0.1f;   // line width at its first point, world units
    float endWidth = 0.1f;     // line width at its last point, world units
    float threshold = 0.001f;  // a point is added only when farther than this from the last, world units
    bool izin = false;         // drawing allowed (the tracing checker sets it every frame it traces)
    eng::TemplateRef linepref; // cloned to start the next line

    static void describe(eng::TypeBuilder<InkLineTest>& t) {
        t.field("startWidth", &InkLineTest::startWidth)
            .field("endWidth", &InkLineTest::endWidth)
            .field("threshold", &InkLineTest::threshold)
            .field("izin", &InkLineTest::izin)
            .field("linepref", &InkLineTest::linepref);
    }
    void onLoad() override;
    void update() override;

    const std::vector<eng::Vec3>& linePoints() const { return linePoints_; }

    // A fresh line cloned from `linepref` at the template's own place. A template cannot name
    // itself, so a clone whose own `linepref` is empty is handed this one. Null, with a fault naming
    // `caller`, when the template is empty.
    static eng::SceneObject* startLine(const eng::Component& caller, const eng::TemplateRef& linepref);

  private:
    void UpdateLine();

    std::vector<eng::Vec3> linePoints_;
    eng::Line* inkLine_ = nullptr;
    eng::ObjectRef thisCamera_; // the main camera's object
    int lineCount_ = 0;
    // The first point is always far enough from this.
    eng::Vec3 lastPos_{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::max()};
};

} // namespace fn

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace eng {

// A polyline through its points, its width going from start to end.
class Line : public Component {
  public:
    std::vector<Vec3> points; // world units; local to the object unless useWorldSpace
    bool useWorldSpace = true;
    float startWidth = 0.1f; // world units
    float endWidth = 0.1f;
    Color color;
    int sortingOrder = 0;

    static void describe(TypeBuilder<Line>& t) {
        t.field("points", &Line::points)
            .field("useWorldSpace", &Line::useWorldSpace)
            .field("startWidth", &Line::startWidth)
            .field("endWidth", &Line::endWidth)
            .field("color", &Line::color)
            .field("sortingOrder", &Line::sortingOrder);
    }
    int positionCount() const { return int(points.size()); }
    void setPositionCount(int n) { points.resize(n < 0 ? 0 : std::size_t(n)); }
    void setPosition(int i, Vec3 p) {
        if (i >= 0 && i < int(points.size())) points[std::size_t(i)] = p;
    }
};

} // namespace eng

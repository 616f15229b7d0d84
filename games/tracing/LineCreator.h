#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// Starts a line wherever the finger goes down: clones `line` at the press, at depth 0.
class LineCreator : public eng::Component {
  public:
    eng::TemplateRef line; // cloned at each press

    static void describe(eng::TypeBuilder<LineCreator>& t) { t.field("line", &LineCreator::line); }
    void update() override;

    eng::Vec2 mousePosition() const { return mousePosition_; }

  private:
    eng::Vec2 mousePosition_; // world x and y of the last press
};

} // namespace fn

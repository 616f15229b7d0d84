// BOOTSTRAP: replaced by the render module.
#include "Renderer.h"
#include "Camera.h"
#include "Canvas.h"
#include "Layout.h"
#include "core/Engine.h"
#include "core/EngineComponents.h"
namespace eng {
void Renderer::build() {
    list_.width = engine_.screen.width;
    list_.height = engine_.screen.height;
    list_.clearItems();
}
void registerRenderComponents(Registry& r) {
    r.add<Camera>("Camera");
    r.add<Canvas>("Canvas");
}
} // namespace eng

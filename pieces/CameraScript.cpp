#include "pieces/CameraScript.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

namespace fn {

float CameraScript::fittedHalfHeight(eng::Vec2 spriteSize, float screenRatio) {
    const float r = spriteSize.x / spriteSize.y;
    const float half = spriteSize.y / 2;
    return screenRatio > r ? half : half * r / screenRatio;
}

void CameraScript::start() {
    const auto* sprite = rink ? rink->get<eng::Sprite>() : nullptr;
    eng::Camera* camera = eng::mainCamera(engine());
    if (!sprite) fault("\"rink\" is not an object with a Sprite");
    if (!camera) fault("no main camera");
    const eng::Vec2 size = sprite ? sprite->bounds().size() : eng::Vec2{};
    if (!camera || size.x <= 0 || size.y <= 0 || engine().screen.height <= 0) return;
    const float s = float(engine().screen.width) / float(engine().screen.height);
    // The engine draws the world at the camera's own shape inside the window; the view takes the
    // window's shape so that it fills the screen as the fit assumes.
    camera->aspect = s;
    camera->halfHeight = fittedHalfHeight(size, s);
}

} // namespace fn

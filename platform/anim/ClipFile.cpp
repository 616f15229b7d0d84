// BOOTSTRAP: replaced by the animation module.
#include "core/AssetStore.h"
#include "core/EngineComponents.h"
namespace eng {
std::shared_ptr<const Clip> AssetStore::clip(const std::string& name, LoadContext& ctx) {
    ctx.fail("clip \"" + name + "\": clips are not read yet");
}
void registerAnimComponents(Registry&) {}
} // namespace eng

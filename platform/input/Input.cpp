// BOOTSTRAP: replaced by the input module.
#include "Input.h"
#include "core/EngineComponents.h"
namespace eng {
struct Input::Impl {};
Input::Input(Engine& engine) : engine_(engine) {}
Input::~Input() = default;
void Input::process() { queued_.clear(); }
void Input::resetForScene() {}
bool Input::startRecording(const std::string&, const std::string&, std::uint64_t) { return false; }
bool Input::startReplay(const std::string&) { return false; }
bool Input::replayFinished() const { return true; }
void registerInputComponents(Registry&) {}
} // namespace eng

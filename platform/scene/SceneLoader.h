#pragma once
#include "platform/core/LoadContext.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Engine;
class Scene;
class SceneObject;

// Reads assets/scenes/NAME.json into a new scene (not yet loaded). A fault throws LoadError naming the
// file and the JSON path.
std::unique_ptr<Scene> readSceneFile(Engine& engine, const std::string& name);
// Builds one object (and its children) from its JSON description, under `parent`; `depth` is the
// object's level in the file's tree, 1 at the top.
void readObject(const nlohmann::json& j, SceneObject& parent, LoadContext& ctx, int depth = 1);
// Reads assets/templates/NAME.json into a prototype tree, references resolved inside it.
std::shared_ptr<SceneObject> readTemplateFile(Engine& engine, const std::string& name);

} // namespace eng

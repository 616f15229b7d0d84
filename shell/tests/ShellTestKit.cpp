#include "ShellTestKit.h"

#include "VelmoScript.h"
#include "bolumSec.h"
#include "core/AssetStore.h"
#include "donAnamenu.h"
#include "exitCode.h"
#include "scene/SceneLoader.h"
#include "sescal.h"
#include "sesstart.h"
#include "startDil.h"

namespace shelltest {

template <> std::string ShellTest::typeName<fn::sescal>() { return "sescal"; }
template <> std::string ShellTest::typeName<fn::sesstart>() { return "sesstart"; }
template <> std::string ShellTest::typeName<fn::startDil>() { return "startDil"; }
template <> std::string ShellTest::typeName<fn::bolumSec>() { return "bolumSec"; }
template <> std::string ShellTest::typeName<fn::donAnamenu>() { return "donAnamenu"; }
template <> std::string ShellTest::typeName<fn::exitCode>() { return "exitCode"; }
template <> std::string ShellTest::typeName<fn::VelmoScript>() { return "VelmoScript"; }
template <> std::string ShellTest::typeName<eng::AudioPlayer>() { return "AudioPlayer"; }
template <> std::string ShellTest::typeName<eng::Image>() { return "Image"; }

fn::sescal& ShellTest::board(const std::string& name) {
    eng::LoadContext ctx(engine, "test");
    auto proto = engine.assets().prototype("sescal", ctx);
    eng::SceneObject* obj = scene->clone(*proto);
    obj->name = name;
    return *obj->get<fn::sescal>();
}


} // namespace shelltest

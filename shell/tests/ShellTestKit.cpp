/*
 * Supplies the out-of-line parts of the shell test fixture: the names under which components are
 * created, and a sound board cloned from its template.
 */
#include "shell/tests/ShellTestKit.h"

#include "platform/core/AssetStore.h"
#include "platform/scene/SceneLoader.h"
#include "shell/VelmoScript.h"
#include "shell/bolumSec.h"
#include "shell/donAnamenu.h"
#include "shell/exitCode.h"
#include "shell/sescal.h"
#include "shell/sesstart.h"
#include "shell/startDil.h"

namespace shelltest {

// Each string must equal the registered name, because attach creates by it and then casts without
// a check. A type used with attach but given no line here fails to link.
template <> std::string ShellTest::typeName<fn::sescal>() { return "sescal"; }
template <> std::string ShellTest::typeName<fn::sesstart>() { return "sesstart"; }
template <> std::string ShellTest::typeName<fn::startDil>() { return "startDil"; }
template <> std::string ShellTest::typeName<fn::bolumSec>() { return "bolumSec"; }
template <> std::string ShellTest::typeName<fn::donAnamenu>() { return "donAnamenu"; }
template <> std::string ShellTest::typeName<fn::exitCode>() { return "exitCode"; }
template <> std::string ShellTest::typeName<fn::VelmoScript>() { return "VelmoScript"; }
template <> std::string ShellTest::typeName<eng::AudioPlayer>() { return "AudioPlayer"; }
template <> std::string ShellTest::typeName<eng::Image>() { return "Image"; }

// The clone goes into the scene that `scene` points to; the default name is the one sesstart looks
// for.
fn::sescal& ShellTest::board(const std::string& name) {
    eng::LoadContext ctx(engine, "test");
    auto proto = engine.assets().prototype("sescal", ctx);
    eng::SceneObject* obj = scene->clone(*proto);
    obj->name = name;
    return *obj->get<fn::sescal>();
}

} // namespace shelltest

/*
 * Gives each test an engine with two small SVG pictures on disk and a main camera in the scene. A
 * test adds objects, attaches components with put, sets the window, runs frames and then reads the
 * items of one type back with drawn.
 */
#pragma once
// A scene built in code over a scratch asset folder, and readers of the draw list it makes.
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "tests/EngineTestKit.h"

#include <vector>

namespace rendertest {

class RenderTest : public testkit::EngineTest {
  protected:
    RenderTest() {
        assets.write("sprites/square.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"/>)");
        assets.write("sprites/wide.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="200px" height="100"/>)");
        engine.assets().setRoot(assets.path().string());
        camera = &add("Main Camera", nullptr, false);
        camera->addComponent(std::make_unique<eng::Camera>());
    }
    void window(int w, int h) {
        engine.screen.width = w;
        engine.screen.height = h;
    }
    template <class C> C& put(eng::SceneObject& obj) {
        return static_cast<C&>(obj.addComponent(std::make_unique<C>()));
    }
    // Items come back in list order, which is drawing order, and as copies, so a result can still
    // be compared after later frames rebuild the list.
    template <class T> std::vector<T> drawn() const {
        std::vector<T> out;
        for (const auto& item : engine.drawList().items)
            if (const T* t = std::get_if<T>(&item)) out.push_back(*t);
        return out;
    }
    // Holds the asset root that the constructor fills; tests may write more files into it.
    testkit::TempDir assets;
    eng::SceneObject* camera = nullptr;
};

inline void expectAt(eng::Vec2 got, eng::Vec2 want, float tolerance = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

} // namespace rendertest

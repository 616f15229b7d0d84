#pragma once
#include "core/Math.h"

#include <memory>

namespace eng {

class Engine;

// The Box2D world of the current scene. Steps of 1/50 s of game time catch up with the game clock;
// contacts are delivered to both objects' components after each step.
class Physics {
public:
    explicit Physics(Engine& engine);
    ~Physics();
    void step(float gameDt);
    void reset(); // a new scene: a new world
    Vec2 gravity{0, -9.81f};
    static constexpr float kStep = 1.0f / 50.0f;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    float accumulator_ = 0;
};

} // namespace eng

#pragma once
#include "platform/core/Math.h"

#include <cstddef>
#include <memory>

namespace eng {

class Engine;

// The Box2D world of the current scene, in world units (metres), seconds and kilograms. Steps of
// 1/50 s of game time catch up with the game clock; contacts are delivered to both objects'
// components after each step. Bodies are made at the start of the first step that sees a collider
// or body on an object shown in the scene.
class Physics {
  public:
    explicit Physics(Engine& engine);
    ~Physics();
    void step(float gameDt);
    void reset();            // a new scene: a new world
    Vec2 gravity{0, -9.81f}; // world units per second squared; read before every step
    static constexpr float kStep = 1.0f / 50.0f;
    // A long frame runs at most this many steps and drops the rest, so it cannot spiral.
    static constexpr int kMaxStepsPerFrame = 5;

    // Bodies in the world now (one per object with a collider or a body).
    std::size_t bodyCount() const;

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
    float accumulator_ = 0;
};

} // namespace eng

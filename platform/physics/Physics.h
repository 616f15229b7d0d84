#pragma once
#include "platform/core/Math.h"

#include <cstddef>
#include <memory>

namespace eng {

class Engine;

// The Box2D world of the current scene, in world units (metres), seconds and kilograms. Steps of
// 1/50 s of game time catch up with the game clock; contacts are delivered to both objects'
// components after each step. A collider or body reports its object when it loads (first shown in the
// scene); the object's body is made at the start of the first step that finds it in play, so no
// step walks the scene tree.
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
    // Bodies that move or may move (Box2D lets a resting body sleep until something wakes it).
    std::size_t awakeCount() const;

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
    float accumulator_ = 0;
};

} // namespace eng

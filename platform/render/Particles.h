#pragma once
#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"

#include <vector>

namespace eng {

// A particle emitter at its object: bursts on play, and a steady rate while playing. Particles live
// on the game clock, in world space (under a canvas: in canvas reference pixels). Each play draws a
// seed from the game's generator, so a run with the same seed shows the same particles.
class Particles : public Component {
  public:
    SpriteRef texture;                      // the emission's picture; may be swapped at run time
    int burst = 20;                         // particles at each play()
    float rate = 0;                         // particles per second while playing
    float duration = 0.5f;                  // seconds the rate runs after play(); 0: until stop()
    float lifetime = 1;                     // seconds
    float speed = 3;                        // world units per second, in a random direction
    float spread = 360;                     // degrees around `direction`
    float direction = 90;                   // degrees; 90 is up
    float startSize = 0.4f, endSize = 0.1f; // world units
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    float gravity = 0; // world units per second squared, downwards
    bool playOnLoad = false;
    int sortingOrder = 10;

    static void describe(TypeBuilder<Particles>& t) {
        t.field("texture", &Particles::texture)
            .field("burst", &Particles::burst)
            .field("rate", &Particles::rate)
            .field("duration", &Particles::duration)
            .field("lifetime", &Particles::lifetime)
            .field("speed", &Particles::speed)
            .field("spread", &Particles::spread)
            .field("direction", &Particles::direction)
            .field("startSize", &Particles::startSize)
            .field("endSize", &Particles::endSize)
            .field("startColor", &Particles::startColor)
            .field("endColor", &Particles::endColor)
            .field("gravity", &Particles::gravity)
            .field("playOnLoad", &Particles::playOnLoad)
            .field("sortingOrder", &Particles::sortingOrder)
            .op("play", &Particles::play)
            .op("stop", &Particles::stop);
    }
    void play();
    void stop();            // no more particles; those alive live out their lifetime
    bool isPlaying() const; // emitting, or particles still alive
    void onLoad() override;
    void update() override;
    bool stepsBySelf() const override { return isPlaying(); }

    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1;
    };
    const std::vector<Particle>& particles() const { return live_; }
    // More at once than any effect needs; a scene asking for more gets this many.
    static constexpr int kMaxAlive = 10000;

  private:
    void emit(int count);
    std::vector<Particle> live_;
    bool emitting_ = false;
    double emitTime_ = 0; // seconds the rate has run since play()
    int emitted_ = 0;     // particles the rate has made since play()
    Random random_;
};

} // namespace eng

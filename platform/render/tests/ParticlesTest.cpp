/*
 * Plays bursts and streams of particles through whole engine frames, then checks how many live,
 * where they are and how the draw list shows them. The expected counts rest on 60 frames making
 * one second of game time, and the expected pixels on 72 per world unit. Emission and life are
 * separate throughout: stopping or running out of duration ends new particles, while those already
 * made live on to their own lifetime.
 */
#include "platform/render/Particles.h"
#include "platform/render/tests/RenderTest.h"

namespace rendertest {

using namespace eng;

TEST_F(RenderTest, BurstLivesItsLifetimeInWorldSpaceFadingAndShrinking) {
    auto& o = add("pop", nullptr, false);
    o.transform.position = {2, 0, 0};
    auto& p = put<Particles>(o);
    p.burst = 12;
    p.rate = 0;
    p.lifetime = 1;
    p.speed = 0;
    p.startSize = 1;
    p.endSize = 0;
    p.startColor = {1, 1, 1, 1};
    p.endColor = {1, 0, 0, 0};
    p.texture.path = "sprites/square.svg";
    frames();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(drawn<DrawImage>().empty());

    p.play();
    EXPECT_TRUE(p.isPlaying());
    o.transform.position = {-3, 0, 0}; // live particles stay where they were made
    // Half of the one-second lifetime, so size, alpha and green should all be halfway between
    // their start and end values.
    frames(30);
    auto images = drawn<DrawImage>();
    ASSERT_EQ(images.size(), 12u);
    const DrawImage& d = images[0];
    EXPECT_EQ(d.texture, "sprites/square.svg");
    EXPECT_NEAR(d.tint.a, 0.5f, 0.02f);
    EXPECT_NEAR(d.tint.g, 0.5f, 0.02f);
    EXPECT_NEAR(d.quad.p[1].x - d.quad.p[0].x, 0.5f * 72, 1); // half the start size
    expectAt((d.quad.p[0] + d.quad.p[2]) * 0.5f, {640 + 2 * 72, 360});

    p.texture.path.clear(); // swapped at run time: no picture draws solid quads
    frames();
    EXPECT_TRUE(drawn<DrawImage>().at(0).texture.empty());
    // With the 31 frames already run this passes 60, so the whole burst has died and playing ends
    // without a call to stop.
    frames(30);
    EXPECT_TRUE(drawn<DrawImage>().empty());
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(RenderTest, RateRunsForItsDurationOrUntilStopped) {
    auto& p = put<Particles>(add("fountain", nullptr, false));
    p.burst = 3;
    p.rate = 10;
    p.lifetime = 10;
    p.duration = 1;
    p.play();
    frames(120);
    // A burst of 3 plus 10 a second for one second; the lifetime of 10 keeps all of them alive
    // after two seconds.
    EXPECT_EQ(p.particles().size(), 13u);
    EXPECT_TRUE(p.isPlaying()); // still alive

    p.duration = 0; // until stopped
    p.play();
    frames(60);
    // Playing again keeps the 13 old particles and adds a new burst of 3 and one second's 10.
    EXPECT_EQ(p.particles().size(), 13u + 3 + 10);
    p.stop();
    frames(60);
    EXPECT_EQ(p.particles().size(), 13u + 3 + 10);

    engine.clock.rate = 0; // particles stand still with the game clock
    const Vec2 before = p.particles().back().position;
    p.speed = 1;
    frames(10);
    EXPECT_EQ(p.particles().back().position, before);
}

TEST_F(RenderTest, AHugeBurstOrRateIsHeldToTheMostAlive) {
    auto& p = put<Particles>(add("flood", nullptr, false));
    p.burst = 2000000000;
    p.rate = 3e38f;
    // With no duration the flood would go on, so only the cap can hold the count.
    p.duration = 0;
    p.lifetime = 10;
    p.play();
    frames(3);
    EXPECT_EQ(p.particles().size(), std::size_t(Particles::kMaxAlive));
}

TEST_F(RenderTest, GravityBendsTheFlight) {
    auto& p = put<Particles>(add("arc", nullptr, false));
    p.burst = 1;
    p.speed = 2;
    p.direction = 0;
    p.spread = 0;
    p.gravity = 4;
    p.lifetime = 5;
    p.play();
    frames(60);
    const auto& q = p.particles().at(0);
    EXPECT_NEAR(q.position.x, 2, 0.01f);
    // The exact value is -4 * 1 / 2 = -2; the wide tolerance leaves room for the error of moving
    // in 60 steps.
    EXPECT_NEAR(q.position.y, -2, 0.1f); // about g t^2 / 2
    EXPECT_NEAR(q.velocity.y, -4, 0.01f);
}

TEST_F(RenderTest, PlayOnLoadAndTheSameSeedGiveTheSameParticles) {
    auto run = [](std::uint64_t seed) {
        Engine e;
        e.log.setEcho(false);
        e.random.reseed(seed);
        auto scene = std::make_unique<Scene>(e, "particles");
        auto obj = std::make_shared<SceneObject>("sparkles");
        // The reference stays good after the object moves into the scene, because only the shared
        // pointer moves.
        auto& p = static_cast<Particles&>(obj->addComponent(std::make_unique<Particles>()));
        p.playOnLoad = true;
        p.rate = 20;
        p.duration = 0;
        p.gravity = 1;
        scene->root().addChild(std::move(obj));
        e.setScene(std::move(scene));
        for (int i = 0; i < 45; ++i)
            e.runFrame(1.0f / 60);
        std::vector<float> out;
        for (const auto& q : p.particles())
            out.insert(out.end(), {q.position.x, q.position.y});
        return out;
    };
    const auto a = run(7);
    // Two empty lists would compare equal, so this keeps the seed check from passing on nothing.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, run(7));
    EXPECT_NE(a, run(8));
}

} // namespace rendertest

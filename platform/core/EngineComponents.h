#pragma once

namespace eng {

class Registry;

// Each engine subsystem registers its own component types.
void registerRenderComponents(Registry& r);  // Camera, Canvas, Sprite, Label, Image, Line, Particles
void registerInputComponents(Registry& r);   // Button
void registerPhysicsComponents(Registry& r); // Body, BoxCollider, CircleCollider
void registerAnimComponents(Registry& r);    // Animation, StateMachine
void registerAudioComponents(Registry& r);   // AudioPlayer

} // namespace eng

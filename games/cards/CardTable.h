#pragma once
// The card table as the card components see it: the cards "1" to "24" under "Canvas", each with
// its number child "Text1" and its clip player. A card the table lacks is null.
#include "platform/anim/Animation.h"
#include "platform/core/SceneObject.h"

#include <array>

namespace fn {

class tiklaDondur;

constexpr int kCardCount = 24;
constexpr int kPairCount = kCardCount / 2;

// Index i holds card "i+1".
using CardRow = std::array<eng::SceneObject*, kCardCount>;

// The row under the shown "Canvas"; what is missing is a scene fault of `from`.
CardRow cardsUnder(const eng::Component& from);

eng::SceneObject* numberOf(const eng::SceneObject* card); // its "Text1"
bool numberShown(const eng::SceneObject* card);
eng::Animation* clipsOf(const eng::SceneObject* card);
tiklaDondur* cardOf(const eng::SceneObject* card);

} // namespace fn

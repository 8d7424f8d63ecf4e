#pragma once
// The looks every control of the game's canvas shows besides its normal one: a light laid over
// it while the mouse is on it, a shade while it is pressed, a gold ring around it while it holds
// the keyboard focus, and grey when it cannot be used (see Selectable).
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace engine {
class Image;
class Selectable;
}  // namespace engine

namespace klondike::canvas {

// The gold of the focus ring; the same ring marks whatever the keyboard is on.
inline constexpr engine::Color FocusGold{1, 0.8f, 0.25f, 1};

// A rounded ring, sliced, white (the image's colour gives it its colour).
engine::Sprite FocusRingSprite();
// A ring of the focus gold around `object`'s rectangle, `outset` canvas units outside it,
// switched off; whoever shows the focus switches it on.
engine::Image& AddFocusRing(engine::Scene& scene, engine::GameObject& object, float outset = 10);
// Gives `control` its highlight (over `object`, `inset` units inside its edges) and its focus ring
// (`ringOutset` units outside them).
void AddControlLooks(engine::Scene& scene, engine::GameObject& object, engine::Selectable& control, float inset = 4,
                     float ringOutset = 10);

}  // namespace klondike::canvas

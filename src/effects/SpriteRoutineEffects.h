// Frame-stepped effects on sprites and text meshes made by hand: pulse, scale, flash and fade.
// Each call builds a routine for the caller to run on one of its components; stopping it leaves the
// sprite as the last step left it. Colour changes of a text mesh are committed at once.
#pragma once

#include "effects/EasingFunctions.h"
#include "host/core/Delegate.h"
#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/routines/Routine.h"

namespace Host {
class Sprite;
class TextMesh;
}  // namespace Host

namespace Velmora {

class SpriteRoutineEffects {
 public:
  static Host::Routine Pulse(Host::Sprite& sprite, float scaleMultiplier, float timeStep);
  static Host::Routine Pulse(Host::TextMesh& text, float scaleMultiplier, float timeStep);

  static Host::Routine Scale(Host::Sprite& sprite, Host::Vector3 targetScale, float timeStep);
  static Host::Routine Scale(Host::TextMesh& text, Host::Vector3 targetScale, float timeStep, Host::Action Callback = {});
  // Grows x and y by growthScale.x along the curve over `duration` seconds, then calls back.
  // Ends once the duration has elapsed: waiting for the curve's value to equal the target exactly could
  // wait forever when float rounding misses it.
  static Host::Routine Scale(Host::TextMesh& text, Host::Vector3 growthScale, EasingCurve curve, float duration,
                             Host::Action Callback);

  // Shows flashColor for `time` seconds of game time, then the colour the sprite had before.
  static Host::Routine Flash(Host::Sprite& sprite, Host::Color flashColor, float time);
  // Toggles between flashColor and the previous colour, each half about timeStep frames long, until
  // timeLimit seconds have passed or KeepFlashing answers false; ends showing the previous colour.
  static Host::Routine Flash(Host::Sprite& sprite, Host::Color flashColor, float timeStep, float timeLimit,
                             Host::Delegate<bool()> KeepFlashing);
  static Host::Routine Flash(Host::TextMesh& text, Host::Color flashColor, float timeStep, float timeLimit,
                             Host::Delegate<bool()> KeepFlashing);

  // Alpha towards targetAlpha at timeStep per second.
  static Host::Routine Fade(Host::Sprite& sprite, float targetAlpha, float timeStep);
  static Host::Routine Fade(Host::TextMesh& text, float targetAlpha, float timeStep, Host::Action Callback = {});

  // Equal when x, y and z, widened to double and rounded to two decimals (ties to even), agree.
  static bool CompareVector(Host::Vector3 a, Host::Vector3 b);
};

}  // namespace Velmora

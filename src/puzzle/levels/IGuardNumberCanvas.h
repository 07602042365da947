// What the puzzle 5-2 script asks of the guard-number canvas (which lives with the puzzle HUD, above
// this folder): the alpha of every shown label, and the label of one number.
#pragma once

namespace Host {
class Text;
}

namespace Velmora::Puzzle {

class GuardNumber;

class IGuardNumberCanvas {
 public:
  virtual ~IGuardNumberCanvas() = default;
  // Every label shown so far tweens to alpha over duration seconds, ease in-quad.
  virtual void FadeInAll(float alpha, float duration) = 0;
  // Every label shown so far: running tweens stopped where they stand, then alpha at once.
  virtual void SetAlphaAll(float alpha) = 0;
  // None for a number that was never shown.
  virtual Host::Text* GetLabel(const GuardNumber* guardNumber) const = 0;
};

}  // namespace Velmora::Puzzle

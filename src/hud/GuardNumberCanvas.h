// The labels of puzzle 5-2's guard numbers, on a canvas over the board. The first time a number is
// shown (IDisplayGuardNumber) it gets the next pre-allocated label, named "(x, y) GN" after its
// cell and placed over it; every showing writes its count. When the labels run out the first is
// cloned, with a warning, so a scene can be sized to its numbers. Labels are never given back.
//
// Mended: the label was placed by writing its offset from the canvas as a world position, right
// only for a canvas at the world origin; it is now placed in the canvas's own space.
//
// Registered from wake to destruction: Command<IDisplayGuardNumber, GuardNumber*>.
#pragma once

#include <utility>
#include <vector>

#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "puzzle/levels/IGuardNumberCanvas.h"

namespace Host {
template <class T>
class ComponentSchema;
class Canvas;
class Text;
}  // namespace Host

namespace Velmora::UI::Puzzle {

class GuardNumberCanvas : public Host::Component, public Velmora::Puzzle::IGuardNumberCanvas {
 public:
  static void Describe(Host::ComponentSchema<GuardNumberCanvas>& s);

  std::vector<Host::Handle<Host::Text>> _labels;  // in order of use; the first is the template of more
  Host::Vector3 _isoLabelOffset{0, -0.37f, 0};     // iso space, added to the number's iso position

  void OnDisplayGuardNumber(Velmora::Puzzle::GuardNumber* number);
  void FadeInAll(float alpha, float duration) override;
  void SetAlphaAll(float alpha) override;
  Host::Text* GetLabel(const Velmora::Puzzle::GuardNumber* guardNumber) const override;

  void Awake() override;
  void OnDestroy() override;

 private:
  Host::Text* TakeNextLabel();
  std::vector<Host::Text*> ShownLabels() const;

  int _nextLabelIndex = 0;
  // Every number shown so far with its label; a handful per board, so a list.
  std::vector<std::pair<Host::Handle<Velmora::Puzzle::GuardNumber>, Host::Handle<Host::Text>>> _guardNumToLabel;
  Host::Handle<Host::Canvas> _canvas;
  bool registered_ = false;
};

}  // namespace Velmora::UI::Puzzle

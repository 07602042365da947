// The mosaic picture of puzzle 4-2's ending: three meshes (the full picture, its back half and its
// front half) whose shader shifts the mosaic in `totalUniquePixelShifts` distinct steps under
// "_ShiftVPos" (0 start, 1 end) and fades it under "_Alpha". This component animates the two floats.
//
// With t the animation time, T `totalAnimTime` and s = T / n one shift: the full picture reads
// t / T, the back half (one shift behind) (t - s) / (T - s), the front half (one shift ahead)
// t / (T - s), each clamped to [0, 1]. The shifts go on each renderer's own material copy, the
// alpha on whatever material the renderer uses now.
//
// Mended: with one or no unique shift the halves divided by zero (T - s = 0); fewer than 2 counts as
// 2, with an error.
#pragma once

#include "host/core/Delegate.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/render/MeshRenderer.h"
#include "host/tween/Tweener.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Puzzle {

class MosaicAnimationController : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<MosaicAnimationController>& s);
  static constexpr const char* ShiftProperty = "_ShiftVPos";
  static constexpr const char* AlphaProperty = "_Alpha";

  Host::Handle<Host::MeshRenderer> backHalfRenderer;
  Host::Handle<Host::MeshRenderer> frontHalfRenderer;
  Host::Handle<Host::MeshRenderer> fullRenderer;
  int totalUniquePixelShifts = 40;
  float totalAnimTime = 4;  // seconds

  float CurrAnimTime() const { return _currAnimTime; }
  void SetCurrAnimTime(float time);
  float CurrAlpha() const { return _currAlpha; }
  void SetCurrAlpha(float alpha);
  bool IsPlaying() const { return _animTweener.IsActive(); }

  // Runs the time from where it is to the end over totalAnimTime seconds; onComplete at the end.
  void Play(Host::Action onComplete);
  // Stops a play without its callback and goes back to time 0.
  void Rewind();
  // Jumps to the end: a running play ends with its callback.
  void Complete();
  void Fade(float endingAlpha, float duration);
  void UpdateAnimation();
  void UpdateAlpha();

 private:
  int UniqueShifts();

  float _currAlpha = 1;
  float _currAnimTime = 0;
  Host::Tweener _animTweener;
  bool reportedShifts_ = false;
};

}  // namespace Velmora::Puzzle

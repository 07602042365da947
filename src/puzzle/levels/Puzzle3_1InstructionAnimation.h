// One animated example object of puzzle 3-1's introduction. Its loop (4.5 s): the piece moves to
// endPos (world) in 1.5 s, shows the match when the example has one and waits 1 s, fades out in 1 s,
// comes back at startPos (local) unmatched and fades in over 1 s; hasCompletedLoop is set after the
// first full loop and never cleared. FadeOut stops a running loop at once.
#pragma once

#include <string>
#include <vector>

#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"

namespace Host {
template <class T>
class ComponentSchema;
class Sprite;
}  // namespace Host

namespace Velmora::Puzzle {

class Puzzle3_1InstructionAnimation : public Host::Component {
 public:
  static constexpr float FadeInEffectDuration = 1.0f;
  static constexpr float FadeOutEffectDuration = 1.0f;
  static constexpr float SlideEffectDuration = 1.5f;
  static constexpr float EndAnimationWaitTime = 1.0f;

  std::vector<Host::Handle<Host::Sprite>> pieceSprites;
  std::vector<Host::Handle<Host::Sprite>> otherSprites;
  Host::Handle<Host::Sprite> scentSprite;
  Host::Handle<Host::Sprite> sourceSprite;
  Host::Vector3 startPos;
  Host::Vector3 endPos;
  bool hasMatchedSprite = false;
  std::string matchedSourceSprite;
  std::string unmatchedSourceSprite;
  bool hasCompletedLoop = false;

  static void Describe(Host::ComponentSchema<Puzzle3_1InstructionAnimation>& s);

  bool IsAnimating() const { return static_cast<bool>(loop_); }

  Host::Routine Animate();
  void StartAnimation();
  void FadeOut();
  void FadeIn();
  void FadeInPieceSprites() { FadeInSprites(pieceSprites); }
  void FadeInOtherSprites() { FadeInSprites(otherSprites); }
  void FadeInSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites);
  void FadeOutSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites);

 private:
  Host::RoutineHandle loop_;
};

}  // namespace Velmora::Puzzle

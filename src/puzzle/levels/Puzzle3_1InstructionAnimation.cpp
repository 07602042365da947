// An animated example of puzzle 3-1's introduction.
#include "puzzle/levels/Puzzle3_1InstructionAnimation.h"

#include "host/core/Log.h"
#include "host/math/MathJson.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "puzzle/levels/LevelStaging.h"

namespace Velmora::Puzzle {

// Plays one example as an endless coroutine that slides the object, swaps the source sprite when
// there is a match, then fades the piece out, resets it and fades it back in. StartAnimation keeps
// the coroutine's handle in loop_, which FadeOut uses to stop it and IsAnimating reads. The fades
// and the move run by themselves, so the loop waits out each duration before its next step. The
// controller polls hasCompletedLoop to learn when one pass has been shown.
void Puzzle3_1InstructionAnimation::Describe(Host::ComponentSchema<Puzzle3_1InstructionAnimation>& s) {
  s.Field("pieceSprites", &Puzzle3_1InstructionAnimation::pieceSprites)
      .Field("otherSprites", &Puzzle3_1InstructionAnimation::otherSprites)
      .Field("scentSprite", &Puzzle3_1InstructionAnimation::scentSprite)
      .Field("sourceSprite", &Puzzle3_1InstructionAnimation::sourceSprite)
      .Field("startPos", &Puzzle3_1InstructionAnimation::startPos)
      .Field("endPos", &Puzzle3_1InstructionAnimation::endPos)
      .Field("hasMatchedSprite", &Puzzle3_1InstructionAnimation::hasMatchedSprite)
      .Field("matchedSourceSprite", &Puzzle3_1InstructionAnimation::matchedSourceSprite)
      .Field("unmatchedSourceSprite", &Puzzle3_1InstructionAnimation::unmatchedSourceSprite)
      .Method("StartAnimation", &Puzzle3_1InstructionAnimation::StartAnimation)
      .Method("FadeIn", &Puzzle3_1InstructionAnimation::FadeIn)
      .Method("FadeInPieceSprites", &Puzzle3_1InstructionAnimation::FadeInPieceSprites)
      .Method("FadeInOtherSprites", &Puzzle3_1InstructionAnimation::FadeInOtherSprites);
}

Host::Routine Puzzle3_1InstructionAnimation::Animate() {
  while (true) {
    Host::Log::Info("Moving Example");
    Host::Tweens::Move(transform(), endPos, SlideEffectDuration);
    co_yield Host::Wait::Seconds(SlideEffectDuration);
    Host::Log::Info("Finished Moving Example");
    if (hasMatchedSprite) {
      // Within the loop this alpha rises again only through the fade-in of pieceSprites, so the
      // scent has to be in that list to show in the next pass.
      if (Host::Sprite* scent = scentSprite.Get()) scent->color.a = 0;
      if (Host::Sprite* source = sourceSprite.Get()) source->SetSprite(matchedSourceSprite);
    }
    co_yield Host::Wait::Seconds(EndAnimationWaitTime);
    FadeOutSprites(pieceSprites);
    co_yield Host::Wait::Seconds(FadeOutEffectDuration);
    if (hasMatchedSprite)
      if (Host::Sprite* source = sourceSprite.Get()) source->SetSprite(unmatchedSourceSprite);
    // Done after the fade-out has been waited for, so the jump back is not seen.
    transform().localPosition = startPos;
    FadeInSprites(pieceSprites);
    co_yield Host::Wait::Seconds(FadeInEffectDuration);
    // Set after the fade-in's wait, 1.5 + 1 + 1 + 1 = 4.5 s after the start, so a waiting line
    // goes on with the piece visible again.
    hasCompletedLoop = true;
  }
}

void Puzzle3_1InstructionAnimation::StartAnimation() { loop_ = StartCoroutine(Animate()); }

void Puzzle3_1InstructionAnimation::FadeOut() {
  // Stopped before the fades, or the loop's next FadeInSprites would bring the piece back.
  if (loop_) StopCoroutine(loop_);
  // Emptied so that IsAnimating reads false and a second FadeOut does not stop an old handle.
  loop_ = {};
  FadeOutSprites(pieceSprites);
  FadeOutSprites(otherSprites);
}

void Puzzle3_1InstructionAnimation::FadeIn() {
  FadeInSprites(pieceSprites);
  FadeInSprites(otherSprites);
}

void Puzzle3_1InstructionAnimation::FadeInSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites) {
  LevelStaging::FadeSprites(sprites, 1, FadeInEffectDuration);
}

void Puzzle3_1InstructionAnimation::FadeOutSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites) {
  LevelStaging::FadeOutSprites(sprites, FadeOutEffectDuration);
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Puzzle3_1InstructionAnimation)

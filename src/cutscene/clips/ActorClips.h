// The actor clips: skeletal actors (animations on a SkeletalAnimationTrack, fades, skins) and sprite
// actors (animator clips, frames by name, sorting layers).
//
// Scene fields (after "startTime" and "duration"):
//   SkeletalAnimationTrack       "actor", "skeleton" (SkeletonAnimation)
//   SkeletalAnimationClip        "animationName", "timeScale" (1), "loop", "mixDuration"; 1 s
//   FadeIn/FadeOutSkeletalActorClip  "skeleton"; 1 s
//   SetSkeletalActorSkinClip     "skeletalActor", "skin"
//   SpriteAnimatorClip           "animator", "spriteAnimationName"; 0 s
//   SetSpriteByNameClip          "sprite", "spriteName"; 0 s
//   SetRendererSortingLayerClip  "targetRenderer", "sortingLayer"
#pragma once

#include <string>

#include "host/objects/Handle.h"
#include "host/render/Renderer.h"
#include "host/skeleton/SkeletonAnimation.h"
#include "host/sprites/Sprite.h"
#include "host/sprites/SpriteAnimator.h"
#include "host/timeline/ActorTrack.h"
#include "host/timeline/TimelineClip.h"

namespace Velmora::CutsceneClips {

// An actor track whose SkeletalAnimationClips drive `skeleton`.
class SkeletalAnimationTrack : public Host::ActorTrack {
 public:
  static void Describe(Host::ComponentSchema<SkeletalAnimationTrack>& s);

  Host::Handle<Host::SkeletonAnimation> skeleton;
};

// Enter: the animation on track 0 with `loop`, and the time scale `timeScale`. Exit: the empty
// animation mixed over `mixDuration`, time scale 1. Nothing either way when the skeleton has no
// animation state or no animation of that name.
class SkeletalAnimationClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<SkeletalAnimationClip>& s);

  std::string animationName;
  float timeScale = 1;
  bool loop = false;
  float mixDuration = 0;

  Host::SkeletonAnimation* Skeleton() const;
  void OnEnter() override;
  void OnExit() override;

 private:
  bool CanDrive(Host::SkeletonAnimation* skeleton) const;
};

// Alpha 0 -> 1 over the clip (FadeIn) or 1 -> 0 (FadeOut).
class FadeSkeletalActorClip : public Host::TimelineClip {
 public:
  Host::Handle<Host::SkeletonAnimation> skeleton;

  void OnEnter() override;
  void OnUpdate(float time, float previousTime) override;
  void OnExit() override;

 protected:
  FadeSkeletalActorClip(float from, float to) : from_(from), to_(to) {}

 private:
  float from_;
  float to_;
};

class FadeInSkeletalActorClip : public FadeSkeletalActorClip {
 public:
  FadeInSkeletalActorClip() : FadeSkeletalActorClip(0, 1) {}
  static void Describe(Host::ComponentSchema<FadeInSkeletalActorClip>& s);
};

class FadeOutSkeletalActorClip : public FadeSkeletalActorClip {
 public:
  FadeOutSkeletalActorClip() : FadeSkeletalActorClip(1, 0) {}
  static void Describe(Host::ComponentSchema<FadeOutSkeletalActorClip>& s);
};

class SetSkeletalActorSkinClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<SetSkeletalActorSkinClip>& s);

  Host::Handle<Host::SkeletonAnimation> skeletalActor;
  std::string skin;

  void OnEnter() override;
};

class SpriteAnimatorClip : public Host::TimelineClip {
 public:
  SpriteAnimatorClip() { duration = 0; }
  static void Describe(Host::ComponentSchema<SpriteAnimatorClip>& s);

  Host::Handle<Host::SpriteAnimator> animator;
  std::string spriteAnimationName;

  void OnEnter() override;
  void OnExit() override;
};

class SetSpriteByNameClip : public Host::TimelineClip {
 public:
  SetSpriteByNameClip() { duration = 0; }
  static void Describe(Host::ComponentSchema<SetSpriteByNameClip>& s);

  Host::Handle<Host::Sprite> sprite;
  std::string spriteName;

  void OnEnter() override;
};

class SetRendererSortingLayerClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<SetRendererSortingLayerClip>& s);

  Host::Handle<Host::Renderer> targetRenderer;
  std::string sortingLayer;

  void OnEnter() override;
};

}  // namespace Velmora::CutsceneClips

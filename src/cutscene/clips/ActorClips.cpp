/*
 * Implements timeline clips that act on actors through handles set in the scene. Most make one
 * change in OnEnter; the skeletal animation and sprite animator clips also undo or stop theirs in
 * OnExit, and the fades work in OnUpdate as well. The skeletal animation clip is the one that
 * takes its target from its track instead of a handle of its own. Handles are resolved on each
 * call, and a target that is gone makes the call do nothing.
 */
#include "cutscene/clips/ActorClips.h"

#include <algorithm>

#include "host/scenes/ComponentRegistry.h"

namespace Velmora::CutsceneClips {

void SkeletalAnimationTrack::Describe(Host::ComponentSchema<SkeletalAnimationTrack>& s) {
  // Adds the fields shared by actor tracks; DescribeClip does the same for the clips below.
  DescribeActorTrack(s);
  s.Field("skeleton", &SkeletalAnimationTrack::skeleton);
}

void SkeletalAnimationClip::Describe(Host::ComponentSchema<SkeletalAnimationClip>& s) {
  DescribeClip(s);
  s.Field("animationName", &SkeletalAnimationClip::animationName)
      .Field("timeScale", &SkeletalAnimationClip::timeScale)
      .Field("loop", &SkeletalAnimationClip::loop)
      .Field("mixDuration", &SkeletalAnimationClip::mixDuration);
}

Host::SkeletonAnimation* SkeletalAnimationClip::Skeleton() const {
  // A clip placed on another kind of track, or on none, gets null here, and CanDrive then turns
  // both enter and exit into no-ops.
  const auto* track = dynamic_cast<const SkeletalAnimationTrack*>(Track());
  return track ? track->skeleton.Get() : nullptr;
}

bool SkeletalAnimationClip::CanDrive(Host::SkeletonAnimation* skeleton) const {
  // The order matters: the null test guards the two calls after it, and the animation is looked up
  // only once a state exists.
  return skeleton && skeleton->HasAnimationState() && skeleton->FindAnimation(animationName);
}

void SkeletalAnimationClip::OnEnter() {
  Host::SkeletonAnimation* skeleton = Skeleton();
  if (!CanDrive(skeleton)) return;
  skeleton->SetAnimation(0, animationName, loop);
  // The time scale belongs to the whole skeleton, not to this animation, which is why OnExit has
  // to put it back to 1.
  skeleton->timeScale = timeScale;
}

void SkeletalAnimationClip::OnExit() {
  Host::SkeletonAnimation* skeleton = Skeleton();
  // The same test as on entry, so a clip whose animation name is unknown does not clear track 0 of
  // what something else plays there.
  if (!CanDrive(skeleton)) return;
  skeleton->SetEmptyAnimation(0, mixDuration);
  skeleton->timeScale = 1;
}

// Mended: a fade of no length divided by zero in its update; it takes its final alpha when entered.
void FadeSkeletalActorClip::OnEnter() {
  if (Host::SkeletonAnimation* actor = skeleton.Get()) actor->SetAlpha(duration > 0 ? from_ : to_);
}

void FadeSkeletalActorClip::OnUpdate(float time, float /*previousTime*/) {
  Host::SkeletonAnimation* actor = skeleton.Get();
  if (!actor || duration <= 0) return;
  // A fade-out of 2 seconds at time 0.5 has t = 0.25 and alpha 1 + (0 - 1) * 0.25 = 0.75. The
  // clamp keeps a time outside the clip from pushing alpha past either end.
  const float t = std::clamp(time / duration, 0.0f, 1.0f);
  actor->SetAlpha(from_ + (to_ - from_) * t);
}

void FadeSkeletalActorClip::OnExit() {
  // The last update may fall short of the clip's end, so the final alpha is set here whatever was
  // reached.
  if (Host::SkeletonAnimation* actor = skeleton.Get()) actor->SetAlpha(to_);
}

void FadeInSkeletalActorClip::Describe(Host::ComponentSchema<FadeInSkeletalActorClip>& s) {
  DescribeClip(s);
  // The handle is declared in the base class, so its member pointer has the base's type; the cast
  // turns it into a member of the class this schema describes.
  s.Field("skeleton", static_cast<Host::Handle<Host::SkeletonAnimation> FadeInSkeletalActorClip::*>(&FadeSkeletalActorClip::skeleton));
}

void FadeOutSkeletalActorClip::Describe(Host::ComponentSchema<FadeOutSkeletalActorClip>& s) {
  DescribeClip(s);
  s.Field("skeleton", static_cast<Host::Handle<Host::SkeletonAnimation> FadeOutSkeletalActorClip::*>(&FadeSkeletalActorClip::skeleton));
}

void SetSkeletalActorSkinClip::Describe(Host::ComponentSchema<SetSkeletalActorSkinClip>& s) {
  DescribeClip(s);
  s.Field("skeletalActor", &SetSkeletalActorSkinClip::skeletalActor).Field("skin", &SetSkeletalActorSkinClip::skin);
}

void SetSkeletalActorSkinClip::OnEnter() {
  if (Host::SkeletonAnimation* actor = skeletalActor.Get()) actor->SetSkin(skin);
}

void SpriteAnimatorClip::Describe(Host::ComponentSchema<SpriteAnimatorClip>& s) {
  DescribeClip(s);
  s.Field("animator", &SpriteAnimatorClip::animator).Field("spriteAnimationName", &SpriteAnimatorClip::spriteAnimationName);
}

void SpriteAnimatorClip::OnEnter() {
  if (Host::SpriteAnimator* target = animator.Get()) target->Play(spriteAnimationName);
}

void SpriteAnimatorClip::OnExit() {
  if (Host::SpriteAnimator* target = animator.Get()) target->Stop();
}

void SetSpriteByNameClip::Describe(Host::ComponentSchema<SetSpriteByNameClip>& s) {
  DescribeClip(s);
  s.Field("sprite", &SetSpriteByNameClip::sprite).Field("spriteName", &SetSpriteByNameClip::spriteName);
}

void SetSpriteByNameClip::OnEnter() {
  if (Host::Sprite* target = sprite.Get()) target->SetSprite(spriteName);
}

void SetRendererSortingLayerClip::Describe(Host::ComponentSchema<SetRendererSortingLayerClip>& s) {
  DescribeClip(s);
  s.Field("targetRenderer", &SetRendererSortingLayerClip::targetRenderer)
      .Field("sortingLayer", &SetRendererSortingLayerClip::sortingLayer);
}

void SetRendererSortingLayerClip::OnEnter() {
  // The renderer keeps this layer after the clip, as there is no OnExit to restore the earlier
  // one; the skin and sprite name clips leave their change in place too.
  if (Host::Renderer* target = targetRenderer.Get()) target->sortingLayerName = sortingLayer;
}

}  // namespace Velmora::CutsceneClips

// The shared fade base is not registered: its constructor is protected, so only the fade-in and
// fade-out classes can be created.
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::SkeletalAnimationTrack)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::SkeletalAnimationClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::FadeInSkeletalActorClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::FadeOutSkeletalActorClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::SetSkeletalActorSkinClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::SpriteAnimatorClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::SetSpriteByNameClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::SetRendererSortingLayerClip)

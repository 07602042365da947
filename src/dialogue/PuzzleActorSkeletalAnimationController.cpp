#include "dialogue/PuzzleActorSkeletalAnimationController.h"

#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"

namespace Velmora::Dialogue {

void PuzzleActorSkeletalAnimationController::Describe(Host::ComponentSchema<PuzzleActorSkeletalAnimationController>& s) {
  using C = PuzzleActorSkeletalAnimationController;
  s.Field("animations", &C::animations)
      .Field("defaultSkeleton", &C::defaultSkeleton)
      .Field("defaultAnimation", &C::defaultAnimation)
      .Field("animationRoot", &C::animationRoot)
      .Field("animateOnAwake", &C::animateOnAwake);
}

void PuzzleActorSkeletalAnimationController::Awake() {
  if (defaultSkeleton.empty() || defaultAnimation.empty() || !animateOnAwake) return;
  // Bodies below this object in the scene wake after it and have no animation state yet: the idle
  // body is shown now and its animation starts with Start, before anything is drawn.
  Host::SkeletonAnimation* idle = FindSkeleton(defaultSkeleton);
  if (idle && !idle->HasAnimationState()) {
    ShowOnly(idle);
    idleOnStart_ = true;
    return;
  }
  StartAnimation(defaultSkeleton, defaultAnimation, -1, true);
}

void PuzzleActorSkeletalAnimationController::Start() {
  // Unless a script has animated the actor since.
  if (idleOnStart_) StartAnimation(defaultSkeleton, defaultAnimation, -1, true);
}

Host::SkeletonAnimation* PuzzleActorSkeletalAnimationController::FindSkeleton(const std::string& animationSkeletonName) const {
  for (const auto& handle : animations)
    if (Host::SkeletonAnimation* skeleton = handle.Get(); skeleton && skeleton->gameObject()->name == animationSkeletonName)
      return skeleton;
  return nullptr;
}

int PuzzleActorSkeletalAnimationController::PendingTimedAnimations() const { return static_cast<int>(timedTickets_.size()); }

Host::SkeletonAnimation* PuzzleActorSkeletalAnimationController::LookUp(const std::string& animationSkeletonName) const {
  Host::SkeletonAnimation* skeleton = FindSkeleton(animationSkeletonName);
  if (!skeleton)
    Host::Log::ErrorFormat("Cannot find skeleton animation component named \"{0}\" in the hierarchy of the actor {1}",
                           animationSkeletonName, name());
  return skeleton;
}

void PuzzleActorSkeletalAnimationController::ShowOnly(Host::SkeletonAnimation* skeleton) {
  activeSkeleton = Host::Handle<Host::SkeletonAnimation>(skeleton);
  for (const auto& handle : animations)
    if (Host::SkeletonAnimation* body = handle.Get()) body->SetRendererEnabled(false);
  skeleton->SetRendererEnabled(true);
}

void PuzzleActorSkeletalAnimationController::StartAnimation(const std::string& animationSkeletonName,
                                                            const std::string& animationName, float duration, bool loop) {
  idleOnStart_ = false;
  Host::SkeletonAnimation* skeleton = LookUp(animationSkeletonName);
  if (!skeleton) return;
  ShowOnly(skeleton);
  if (!skeleton->FindAnimation(animationName)) {
    Host::Log::ErrorFormat("Cannot find animation {0} in {1}", animationName, skeleton->name());
    return;
  }
  skeleton->SetAnimation(0, animationName, loop);
  // Mended: an earlier timed animation on this body used to end this one early, clearing its track
  // and restarting the idle; the new animation on a body cancels that body's pending end.
  timedTickets_.erase(skeleton);
  if (duration > 0) {
    const int ticket = nextTicket_++;
    timedTickets_[skeleton] = ticket;
    StartCoroutine(TimedStop(Host::Handle<Host::SkeletonAnimation>(skeleton), duration, ticket));
  }
}

Host::Routine PuzzleActorSkeletalAnimationController::TimedStop(Host::Handle<Host::SkeletonAnimation> skeleton,
                                                                float duration, int ticket) {
  const Host::SkeletonAnimation* key = skeleton.Get();
  auto wait = Host::Wait::Seconds(duration);
  co_yield wait;
  const auto it = timedTickets_.find(key);
  if (it == timedTickets_.end() || it->second != ticket) co_return;
  timedTickets_.erase(it);
  if (!skeleton) co_return;
  skeleton->SetEmptyAnimation(0, 1.0f);
  if (!defaultSkeleton.empty() && !defaultAnimation.empty()) StartAnimation(defaultSkeleton, defaultAnimation, -1, true);
  else activeSkeleton = {};
}

void PuzzleActorSkeletalAnimationController::FadeIn(const std::string& animationSkeletonName, float duration) {
  idleOnStart_ = false;
  Host::SkeletonAnimation* skeleton = LookUp(animationSkeletonName);
  if (!skeleton) return;
  ShowOnly(skeleton);
  // The fade follows whichever body is active at each step, so a body switched in mid-fade goes on
  // fading from where the old one stood.
  const Host::Handle<PuzzleActorSkeletalAnimationController> self(this);
  skeleton->SetAlpha(0);
  Host::Tweens::To<float>(
      [self] {
        auto* c = self.Get();
        return c && c->activeSkeleton ? c->activeSkeleton->Alpha() : 0.0f;
      },
      [self](const float& alpha) {
        if (auto* c = self.Get(); c && c->activeSkeleton) c->activeSkeleton->SetAlpha(alpha);
      },
      1.0f, duration)
      .From(0.0f)
      .SetTarget(this)
      .SetLink(self);
}

void PuzzleActorSkeletalAnimationController::Flip() {
  Host::GameObject* root = animationRoot.Get();
  if (!root) return;
  Host::Vector3 scale = root->transform().localScale;
  scale.x = -scale.x;
  root->transform().localScale = scale;
}

void PuzzleActorSkeletalAnimationController::Pause() {
  // A second pause keeps the first one's record, which holds the body's running scale.
  if (paused_ || !activeSkeleton) return;
  paused_ = true;
  pausedSkeleton_ = activeSkeleton;
  timeScaleOnPause = activeSkeleton->timeScale;
  activeSkeleton->timeScale = 0;
}

// Mended: resume gave the saved scale to whichever body was active, so a resume without a pause
// froze the body (scale 0) and a body switched in during the pause took the old body's scale; only
// the body the pause froze gets its own scale back.
void PuzzleActorSkeletalAnimationController::Resume() {
  if (!paused_) return;
  paused_ = false;
  if (Host::SkeletonAnimation* skeleton = pausedSkeleton_.Get()) skeleton->timeScale = timeScaleOnPause;
  pausedSkeleton_ = {};
}

}  // namespace Velmora::Dialogue

HOST_REGISTER_COMPONENT(Velmora::Dialogue::PuzzleActorSkeletalAnimationController)

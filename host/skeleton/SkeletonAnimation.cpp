/*
 * Plays one body's animation by picking a frame name and showing it on the object's Sprite and a
 * TextMesh below it. Awake finds the body, skin and first animation; until it has found a body,
 * nothing can play. After that, Update moves the clock and the setters change the state, and both
 * end in Apply, the one place that writes to the sprite and text. The body, skin and animation
 * pointers lead into `data_`, which has to stay held as long as they are used.
 */
#include "host/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "host/sprites/TextMesh.h"

namespace Host {

void SkeletonAnimation::Describe(ComponentSchema<SkeletonAnimation>& s) {
  s.Field("skeletonData", &SkeletonAnimation::skeletonData)
      .Field("body", &SkeletonAnimation::body)
      .Field("skin", &SkeletonAnimation::skin)
      .Field("animationName", &SkeletonAnimation::animationName)
      .Field("loop", &SkeletonAnimation::loop)
      .Field("timeScale", &SkeletonAnimation::timeScale)
      .Field("labelAnimationState", &SkeletonAnimation::labelAnimationState);
}

void SkeletonAnimation::Awake() {
  data_ = skeletonData.empty() ? nullptr : Resources::Load<SkeletonData>(skeletonData);
  body_ = data_ ? data_->FindBody(body) : nullptr;
  if (!body_) {
    Log::ErrorFormat("{0}: no body '{1}' in skeleton '{2}'; it stays still.", name(), body, skeletonData);
    return;
  }
  // Taking front() relies on the skeleton reader, which refuses a body without skins.
  skin_ = skin.empty() ? &body_->skins.front() : body_->FindSkin(skin);
  if (!skin_) {
    Log::ErrorFormat("{0}: body '{1}' has no skin '{2}'; the first is used.", name(), body, skin);
    skin_ = &body_->skins.front();
  }
  if (!animationName.empty() && !SetAnimation(0, animationName, loop))
    Log::ErrorFormat("{0}: body '{1}' has no animation '{2}'.", name(), body, animationName);
  // Needed when no animation was started, so that the setup pose shows at once.
  Apply();
}

void SkeletonAnimation::Update() {
  if (!body_) return;
  const float dt = Time::deltaTime() * timeScale;
  // The clock also runs during the empty animation, where it times the mix. With a mix of 0.5 and
  // steps of 0.25, the outgoing animation is dropped on the second Update.
  trackTime_ += dt;
  if (!current_ && mixingOut_ && trackTime_ >= mixDuration_) mixingOut_ = nullptr;
  Apply();
}

const SkeletonAnimationData* SkeletonAnimation::FindAnimation(std::string_view name) const {
  return body_ ? body_->FindAnimation(name) : nullptr;
}

const std::string& SkeletonAnimation::CurrentAnimationName() const {
  // Static, because the method returns a reference that must stay valid after the call.
  static const std::string empty;
  return current_ ? current_->name : empty;
}

const std::string& SkeletonAnimation::SkinName() const {
  static const std::string none;
  return skin_ ? skin_->name : none;
}

bool SkeletonAnimation::CheckTrack(int track, const char* what) const {
  if (track == 0) return true;
  Log::WarningFormat("{0}: {1} on track {2}; only track 0 plays.", name(), what, track);
  return false;
}

// Cuts straight to the new animation, ending any mix. Naming the one already playing restarts it
// from 0.
bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loopIt) {
  if (!CheckTrack(track, "SetAnimation")) return false;
  const SkeletonAnimationData* animation = FindAnimation(name);
  if (!animation) return false;
  current_ = animation;
  mixingOut_ = nullptr;
  loop_ = loopIt;
  trackTime_ = 0;
  mixDuration_ = 0;
  Apply();
  return true;
}

bool SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
  if (!CheckTrack(track, "SetEmptyAnimation") || !body_) return false;
  // The outgoing animation holds its frame while the mix runs, then the setup pose shows.
  mixingOut_ = mixDuration > 0 ? current_ : nullptr;
  // Saved before trackTime_ goes back to 0 to time the mix.
  mixOutTime_ = trackTime_;
  current_ = nullptr;
  loop_ = false;
  trackTime_ = 0;
  mixDuration_ = std::max(0.0f, mixDuration);
  Apply();
  return true;
}

void SkeletonAnimation::ClearTracks() {
  current_ = nullptr;
  mixingOut_ = nullptr;
  loop_ = false;
  trackTime_ = 0;
  mixDuration_ = 0;
  Apply();
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
  const SkeletonSkin* found = body_ ? body_->FindSkin(name) : nullptr;
  if (!found) {
    // The parameter hides the component's name(), hence `this->`.
    Log::ErrorFormat("{0}: body '{1}' has no skin '{2}'.", this->name(), body, name);
    return false;
  }
  skin_ = found;
  Apply();
  return true;
}

void SkeletonAnimation::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
  Apply();
}

void SkeletonAnimation::SetRendererEnabled(bool enabled) {
  rendererEnabled_ = enabled;
  Apply();
}

void SkeletonAnimation::Apply() {
  // Without a body the setters for alpha and visibility still store their values, and the Apply in
  // Awake shows them later.
  if (!body_) return;
  if (current_) {
    frame_ = current_->FrameAt(trackTime_, loop_);
    label_ = body_->name + ": " + current_->name;
  } else if (mixingOut_) {
    frame_ = mixingOut_->FrameAt(mixOutTime_, false);
    label_ = body_->name + ": " + mixingOut_->name;
  } else {
    // A body may have no animations, which leaves the frame name empty and the sprite's picture
    // unchanged. An animation always has a first frame, as the reader refuses an empty list.
    frame_ = body_->animations.empty() ? std::string() : body_->animations.front().frames.front();
    label_ = body_->name + ": setup";
  }
  if (auto* sprite = GetComponent<Sprite>()) {
    // Written on every Apply, so an enabled flag set directly on the sprite lasts only until the
    // next Update; hide it through SetRendererEnabled.
    sprite->SetEnabled(rendererEnabled_);
    if (!frame_.empty() && (sprite->CurrentSpriteName() != frame_ || !sprite->Collection()))
      sprite->SetSprite(data_->collection, frame_);
    // Built afresh from the skin's colour each time, so repeated fades do not multiply.
    sprite->color = (skin_ ? skin_->color : Color::white()).WithAlpha(alpha_);
  }
  if (auto* text = GetComponentInChildren<TextMesh>(true)) {
    text->SetEnabled(rendererEnabled_);
    text->color = text->color.WithAlpha(alpha_);
    if (labelAnimationState && text->text != label_) {
      text->text = label_;
      text->Commit();
    }
  }
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::SkeletonAnimation)

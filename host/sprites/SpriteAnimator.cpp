/*
 * Turns elapsed game time into a frame index of the current clip and sets that frame on the sprite
 * of the same object. Play finds the clip in the sprite's collection, rewinds and shows the first
 * frame at once; Update then adds the time passed and lets ShowFrame pick. clip_ points into the
 * collection and does not own it.
 */
#include "host/sprites/SpriteAnimator.h"

#include <cmath>

#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"

namespace Host {

bool SpriteAnimator::Play(std::string_view clipName) {
  Sprite* sprite = GetComponent<Sprite>();
  const SpriteCollection* collection = sprite ? sprite->Collection() : nullptr;
  const SpriteClip* clip = collection ? collection->GetClipByName(clipName) : nullptr;
  if (!clip) {
    Log::ErrorFormat("Sprite animator on {0}: no clip named '{1}'.", gameObject()->name, clipName);
    return false;
  }
  // IsPlaying is false while paused, so playing a paused clip starts it again from its first
  // frame.
  if (IsPlaying(clipName)) return true;
  clip_ = clip;
  clipName_ = std::string(clipName);
  time_ = 0;
  playing_ = true;
  paused_ = false;
  ShowFrame();
  return true;
}

void SpriteAnimator::Stop() {
  playing_ = false;
  clip_ = nullptr;
}

void SpriteAnimator::Start() {
  if (!defaultClip.empty() && !playing_) Play(defaultClip);
}

void SpriteAnimator::ShowFrame() {
  Sprite* sprite = GetComponent<Sprite>();
  if (!sprite || !clip_) return;
  const int count = static_cast<int>(clip_->frames.size());
  int index = static_cast<int>(std::floor(time_ * clip_->fps));
  switch (clip_->wrap) {
    case ClipWrap::Loop: index %= count; break;
    case ClipWrap::Once: index = std::min(index, count - 1); break;
    case ClipWrap::PingPong: {
      // Four frames give a period of 6: indexes 0 to 5 show 0, 1, 2, 3, 2, 1. A single frame needs
      // the 1, as the formula would give a modulo by 0.
      const int period = count > 1 ? 2 * count - 2 : 1;
      index %= period;
      if (index >= count) index = period - index;
      break;
    }
  }
  sprite->SetSprite(clip_->frames[static_cast<std::size_t>(index)]);
}

void SpriteAnimator::Update() {
  if (!Playing() || !clip_) return;
  time_ += Time::deltaTime();
  if (clip_->wrap == ClipWrap::Once && time_ * clip_->fps >= static_cast<double>(clip_->frames.size())) {
    time_ = (static_cast<double>(clip_->frames.size()) - 1) / clip_->fps;
    ShowFrame();
    playing_ = false;
    // Raised last, after playing_ is cleared, so a handler can Play the next clip without this
    // method undoing it.
    AnimationCompleted.Invoke(this);
    return;
  }
  ShowFrame();
}

void SpriteAnimator::Describe(ComponentSchema<SpriteAnimator>& s) { s.Field("defaultClip", &SpriteAnimator::defaultClip); }

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::SpriteAnimator)

/*
 * Play arms a pending end, and the next Update consumes it and tells the listeners.
 */
#include "host/render/VideoPlayer.h"

#include "host/scenes/ComponentRegistry.h"

namespace Host {

void VideoPlayer::Play() {
  playing_ = true;
  endPending_ = true;
}

void VideoPlayer::Start() {
  if (playOnAwake && !playing_) Play();
}

void VideoPlayer::Update() {
  if (!playing_ || !endPending_) return;
  // Both flags change before the listeners run, so a Play called from one of them is not
  // overwritten afterwards.
  endPending_ = false;
  if (!isLooping) playing_ = false;
  loopPointReached.Invoke(this);
}

void VideoPlayer::Describe(ComponentSchema<VideoPlayer>& s) {
  s.Field("clip", &VideoPlayer::clip);
  s.Field("playOnAwake", &VideoPlayer::playOnAwake);
  s.Field("isLooping", &VideoPlayer::isLooping);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::VideoPlayer)

// Plays a clip of the sprite's collection on the sprite of the same object, frame by frame in game time.
#pragma once

#include <string>
#include <string_view>

#include "host/core/Event.h"
#include "host/objects/Component.h"

namespace Host {

class Sprite;
struct SpriteClip;
template <class T>
class ComponentSchema;

class SpriteAnimator : public Component {
 public:
  // Clip to play when the animator starts; empty plays nothing.
  std::string defaultClip;

  // Unknown clips log an error and change nothing. Playing the clip that plays already goes on.
  bool Play(std::string_view clipName);
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool Playing() const { return playing_ && !paused_; }
  bool IsPlaying(std::string_view clipName) const { return Playing() && clipName_ == clipName; }
  const std::string& CurrentClipName() const { return clipName_; }
  // Raised when a clip that does not loop shows its last frame out.
  Event<SpriteAnimator*> AnimationCompleted;

  void Start() override;
  void Update() override;

  static void Describe(ComponentSchema<SpriteAnimator>& s);

 private:
  void ShowFrame();

  const SpriteClip* clip_ = nullptr;
  std::string clipName_;
  double time_ = 0;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace Host

// Plays a video clip and tells when it reached its end.
//
// Without a playback back end (headless runs, tests) a video has no length: it ends at the player's next
// Update after Play, raising loopPointReached there, so listeners added right after Play still hear it.
#pragma once

#include <string>

#include "host/core/Event.h"
#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

class VideoPlayer : public Component {
 public:
  std::string clip;
  bool playOnAwake = false;
  bool isLooping = false;

  Event<VideoPlayer*> loopPointReached;

  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

  void Start() override;
  void Update() override;

  static void Describe(ComponentSchema<VideoPlayer>& s);

 private:
  bool playing_ = false;
  bool endPending_ = false;
};

}  // namespace Host

// Hands the timeline on its own object to whoever asks: Request<Host::CutscenePlayer>() from wake
// until destruction (the primary timeline of the loaded cutscene scene).
#pragma once

#include "host/objects/Component.h"
#include "host/timeline/CutscenePlayer.h"

namespace Velmora::Cutscene {

class CutsceneAccessor : public Host::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  Host::CutscenePlayer* Player() { return GetComponent<Host::CutscenePlayer>(); }

  bool registered_ = false;
};

}  // namespace Velmora::Cutscene

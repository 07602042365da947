// Plays, pauses and resumes the cutscene scene's timelines: the primary one (taken at the engine's
// Init from Request<CutscenePlayer>) and the secondary ones registered by clips.
//
// Bus, from wake until destruction: the listeners of Broadcast<CutsceneEngine, GameState> and
// IDialogueEnded(string), the commands IPlayCutscene, IRegisterSecondaryCutscene and
// IDeregisterSecondaryCutscene. A pause stops only what was running and lists it; the resume
// restarts exactly that list. Any conversation that ends resumes the primary timeline.
#pragma once

#include <string>
#include <vector>

#include "framework/GameState.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/timeline/CutscenePlayer.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Cutscene {

class Cutscene;

class CutsceneController : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<CutsceneController>& s);

  Host::Handle<Host::CutscenePlayer> cutscenePlayer;
  std::vector<Host::Handle<Host::CutscenePlayer>> secondaryCutscenes;
  std::vector<Host::Handle<Host::CutscenePlayer>> cutscenesToContinue;

  void Awake() override;
  void OnDestroy() override;

  void Initialize(const Cutscene* cutscene);
  void PlayCutscene();
  void PauseCutscenes();
  void ResumeCutscenes();
  void RegisterSecondaryCutscene(Host::CutscenePlayer* player);
  void DeregisterSecondaryCutscene(Host::CutscenePlayer* player);

 private:
  void OnEngineState(GameState state);
  void OnDialogueEnded(std::string title);

  bool registered_ = false;
};

}  // namespace Velmora::Cutscene

// The primary engine of one cutscene story element: covers the screen, loads "Cutscene - Common" and
// the element's own scene, tells the scene's controller to play, and when the timeline reports its
// end unlocks the element's achievements and moves the story on (or opens the extras screen).
// Broadcasts its life cycle as Broadcast<CutsceneEngine, GameState>.
//
// Bus: Request<LoadingSceneData> from the start until the stop; the listener of ICutsceneEnded from
// InitGame until StopGame. IBeginDialogueStatTracking when the cover has lifted; IEndedDialogue with
// the dialogue statistics when it stops.
//
// The timeline starts while the loading screen still covers it, before the engine is available, so
// an end reached then is held until the engine is available; and the end is handled once however
// often a jump re-enters the end clip. A cutscene that cannot play (no scene, a scene that did not
// load, no controller in it) is skipped with a warning: its end is taken as soon as it is available.
#pragma once

#include <memory>
#include <string>

#include "framework/Cutscene.h"
#include "framework/PrimaryEngine.h"
#include "transition/CutsceneEngineSpecs.h"

namespace Velmora::UI {
class PrequelGameConfig;
class SettingsEngine;
}  // namespace Velmora::UI

namespace Velmora::Cutscene {

class CutsceneEngine : public PrimaryEngine<CutsceneEngine> {
 public:
  explicit CutsceneEngine(std::shared_ptr<Transition::CutsceneEngineSpecs> specs);
  ~CutsceneEngine() override;

  Host::Routine StartEngine(std::shared_ptr<IEngine> previousEngine, NewCurrentEngine setNewCurrentEngine) override;
  Host::Routine StopEngine() override;
  void PauseGame() override;
  void ResumeGame() override;

  const Cutscene* CurrentCutscene() const { return _specs ? _specs->Cutscene.get() : nullptr; }
  bool IsPaused() const { return _settingsEngine != nullptr; }
  // Whether the end of the cutscene was handled (achievements and progression).
  bool HasEnded() const { return ended_; }

  // Registers the builder for engine type Cutscene with the engine factory (done once at load time).
  static bool RegisterWithFactory();

 protected:
  void InitGame() override;
  void StartGame() override;
  void StopGame() override;

 private:
  void OnCutsceneEnded();
  // Achievements, then the next story element or the extras screen.
  void EndCutscene();
  void OnCutsceneSceneLoaded(Host::Scene scene, Host::LoadSceneMode mode);
  // For the warning of a cutscene that is skipped.
  std::string WhyItCannotPlay() const;
  void UnsubscribeCutsceneScene();
  Host::Routine PauseRoutine(std::weak_ptr<IEngine> weak);
  Host::Routine ResumeRoutine(std::weak_ptr<IEngine> weak);
  const Transition::LoadingSceneData* LoadingSceneDataRequest() const { return LoadingSceneData().get(); }

  std::shared_ptr<Transition::CutsceneEngineSpecs> _specs;
  std::shared_ptr<IEngine> _dialogueEngine;
  std::shared_ptr<UI::SettingsEngine> _settingsEngine;
  const UI::PrequelGameConfig* _gameConfig = nullptr;

  Host::World* cutsceneSceneWorld_ = nullptr;  // subscribed to its sceneLoaded while the scene loads
  bool cutsceneSceneLoaded_ = false;
  bool servesLoadingData_ = false;
  bool listensForEnd_ = false;
  bool endRequested_ = false;  // the end clip was reached; handled once the engine is available
  bool ended_ = false;
  bool stopping_ = false;
};

}  // namespace Velmora::Cutscene

// The first scene's component that boots the game and then owns the game mode for the whole run.
//
// It must wake before every other component that uses the bus: its wake step resets the bus. It
// makes the gesture factory and the player persistence, publishes the configuration, starts the save
// system with the configured game service (falling back to local files, then to memory), and once
// the splash has ended and the service answered, starts the first engine from the menu request.
// Every later change of mode is SwitchEngines.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/EngineSpecs.h"
#include "framework/GameConfig.h"
#include "framework/GameServiceId.h"
#include "framework/IEngine.h"
#include "framework/SceneSingleton.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {
class Text;
class VideoPlayer;
}  // namespace Host

namespace Velmora {

namespace Input {
class GestureFactory;
}
class IPersistentStateManager;
class PlayerPersistence;

class GameManager : public SceneSingleton<GameManager> {
 public:
  GameManager();
  ~GameManager() override;

  // Scene data.
  bool developerMode = false;
  std::string gameConfig;  // resource path of the build's configuration asset
  // Empty: no splash; the start-up goes on one frame after the component starts.
  Host::Handle<Host::VideoPlayer> dravoSplashScreenAnimation;
  Host::Handle<Host::Text> loadingTextLabel;
  Host::Handle<Host::Text> loadingEllipsesLabel;
  // Set before the component wakes to use this configuration instead of the asset (tests, tools).
  std::shared_ptr<GameConfig> gameConfigAsset;

  static void Describe(Host::ComponentSchema<GameManager>& s);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  // The game is closing (the window's close button, Exit): a story puzzle being played saves its board
  // before the scenes go, so it comes back as the player left it.
  void OnApplicationQuit() override;

  static bool DeveloperMode();
  // The command line's --demo: every game manager that wakes afterwards opens on the demonstration
  // menu (the scene DemoMenuSceneName) instead of the main menu.
  static void ForceDemoMenu(bool on);
  static constexpr const char* DemoMenuSceneName = "Demo Main Menu";
  // The command line's --developer: every game manager that wakes afterwards runs in developer mode,
  // whatever its scene data says.
  static void ForceDeveloperMode(bool on);
  // The current primary engine; empty before the first engine has made itself current.
  static std::shared_ptr<IEngine> CurrentEngine();
  template <class T>
  static std::shared_ptr<T> GetCurrentEngine() {
    return std::dynamic_pointer_cast<T>(CurrentEngine());
  }
  // False while the current engine is unavailable, and while another switch is still under way.
  static bool SwitchEngines(std::shared_ptr<EngineSpecs> targetEngineSpecs);

  // The splash video's end event.
  void OnDravoLogoFinished(Host::VideoPlayer* source);

  // Where the save system is found; tests replace it (an empty answer: no save system).
  struct Hooks {
    std::function<IPersistentStateManager*()> persistentStateManager;
  };
  static Hooks& Bindings();

  GameConfig* ActiveGameConfig() const { return activeGameConfig; }
  GameConfig* MainGameConfig() const { return mainGameConfig.get(); }
  bool IsGameServiceResolved() const { return gameServiceResolved; }
  // Between the loading text's show and hide.
  bool IsLoadingTextShown() const { return loadingTextShown_; }
  Input::GestureFactory* Gestures() const { return gestureFactory.get(); }

 private:
  Host::Routine LoadEngine(std::shared_ptr<IEngine> targetEngine);
  void SetCurrentEngine(std::shared_ptr<IEngine> newEngine) { currentEngine = std::move(newEngine); }
  bool IsSwitchUnderWay() const;
  GameConfig* GetActiveGameConfig() { return activeGameConfig; }
  GameConfig* GetMainGameConfig() { return mainGameConfig.get(); }
  void OnSetActiveConfig(GameConfig* newActiveConfig);
  void OnPersistentStateManagerInitialized(bool success, GameServiceId gameServiceUsed);
  Host::Routine HandleGameServiceFailure(GameServiceId gameServiceUsed);
  Host::Routine StartAfterOneFrame();
  Host::Routine StartupAfterSplashScreen();
  Host::Routine WaitForGameServiceToResolve();
  void ShowLoadingText();
  void HideLoadingText();
  IPersistentStateManager* PersistentStateManagerNow() const;
  void LoadConfiguration();

  std::shared_ptr<IEngine> currentEngine;
  // The engine of the switch under way, until it is current and available.
  std::shared_ptr<IEngine> switchTarget_;
  std::unique_ptr<Input::GestureFactory> gestureFactory;
  std::unique_ptr<PlayerPersistence> playerPersistence;
  std::shared_ptr<GameConfig> mainGameConfig;
  // The main configuration, or one made active on the bus (configurations live for the run).
  GameConfig* activeGameConfig = nullptr;
  bool hasPersistentStateManager_ = false;
  bool gameServiceResolved = false;
  bool _logoFinishedCallbackTriggered = false;
  bool registered_ = false;
  bool loadingTextShown_ = false;
  bool listeningToSplash_ = false;
};

}  // namespace Velmora

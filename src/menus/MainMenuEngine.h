// The main menu's game mode: the first engine after start-up and where every way back to the menu
// leads. It applies the saved audio settings, brings up the menu scene behind the loading screen, asks
// for the second store rating once, and offers the menu's three ways out (continue, new game, extras).
// Pausing it hides the menu and opens the settings panel.
#pragma once

#include <functional>
#include <memory>

#include "framework/PrimaryEngine.h"

namespace Velmora {
class TolvennsPuzzleGameSave;
namespace Story {
class StoryElement;
}
namespace Transition {
class MainMenuEngineSpecs;
}
namespace UI {
class PrequelGameConfig;
struct MainMenuItem;
}  // namespace UI
}  // namespace Velmora

namespace Velmora::UI {

class MainMenuController;
class SettingsEngine;

class MainMenuEngine : public PrimaryEngine<MainMenuEngine> {
 public:
  explicit MainMenuEngine(std::shared_ptr<const Transition::MainMenuEngineSpecs> specs);

  Host::Routine StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) override;
  void PauseGame() override;
  void ResumeGame() override;

  // The active save's story has a current chapter.
  bool HasStartedStoryline() const;
  // Some story element has been reached (furthest comparable position 0 or more).
  bool HasUnlockedExtras() const;
  // Whether the build has an extras screen to open.
  static bool HasExtrasScreen();

  void ContinueStory();
  void StartNewGame();
  void OpenUnlocks();

  bool IsPaused() const { return settingsEngine_ != nullptr; }
  const std::string& SceneName() const { return defaultScene; }

  // What the menu asks of the areas above it, bound by them: the cutscene an engine plays (the
  // cutscene engine sits above the menus).
  struct Hooks {
    std::function<const Story::StoryElement*(const IEngine&)> cutsceneOf;
  };
  static Hooks& Bindings();
  // The story element the player leaves: the puzzle of a puzzle engine, the cutscene of a cutscene
  // engine, else none (also at start-up).
  static Story::StoryElement* ElementPlayedBy(const IEngine* engine);

  static const PrequelGameConfig* MainConfig();
  static std::shared_ptr<TolvennsPuzzleGameSave> ActiveSave();
  static MainMenuController* Menu();

 protected:
  void InitGame() override;
  void StartGame() override;
  void StopGame() override;
  void InitAudio() override;

 private:
  // Item 0 of the main configuration's ways into the game, with its configuration made active; null
  // (and an error line) when the configuration lists none.
  const MainMenuItem* TakeFirstMenuItem();
  void AskForRatingOnce();
  Host::Routine PauseRoutine();
  Host::Routine ResumeRoutine();

  std::shared_ptr<const Transition::MainMenuEngineSpecs> specs_;
  std::shared_ptr<SettingsEngine> settingsEngine_;
};

}  // namespace Velmora::UI

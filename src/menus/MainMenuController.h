// The main menu scene's screen: laid out when its engine initialises (continue once a story has
// started, the new-game question only then, extras once unlocked and present in the build, social
// links once a story has started), the 0.5 s hide and show for the engine, the full-screen blocker,
// and the back key's "Exit Game?" prompt.
#pragma once

#include <functional>
#include <string>

#include "effects/IBackButtonHandler.h"
#include "framework/GameState.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "menus/BackHandlerRegistration.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedElement;
class AnimatedButton;
class GameObject;
}  // namespace Host

namespace Velmora::Puzzle::Hints {
class GenericPromptController;
}

namespace Velmora::UI {

class MainMenuEngine;
class OpenSettingsMenuButton;

class MainMenuController : public Host::Component, public IBackButtonHandler {
 public:
  static constexpr float AnimationSeconds = 0.5f;
  static constexpr float NewGameDelaySeconds = 0.5f;
  static constexpr const char* ExitPromptText = "Exit Game?";

  Host::Handle<Host::AnimatedElement> leftUIElement;
  Host::Handle<Host::AnimatedButton> newGameButton;
  Host::Handle<Host::AnimatedButton> continueGameButton;
  Host::Handle<Host::AnimatedButton> tolvennExtrasButton;
  Host::Handle<OpenSettingsMenuButton> settingsButton;
  Host::Handle<Host::AnimatedElement> newGamePrompt;
  Host::Handle<Host::AnimatedButton> creditsButton;
  Host::Handle<Host::AnimatedButton> crossSellingButton;
  Host::Handle<Host::GameObject> creditsUI;
  Host::Handle<Host::GameObject> socialMediaLinks;
  Host::Handle<Host::GameObject> fullScreenBlocker;
  Host::Handle<Velmora::Puzzle::Hints::GenericPromptController> genericPrompt;

  MainMenuController();
  ~MainMenuController() override;

  // The right column: the animated element on this object.
  Host::AnimatedElement* RightUIElement() const;
  MainMenuEngine* Engine() const;
  bool IsBlocking() const;
  void SetBlocking(bool block);

  Host::Routine Hide();
  Host::Routine Show();

  void ContinueGame();
  void OpenNewGamePrompt();
  void StartNewGame();
  void CloseNewGamePrompt();
  void OpenUnlocks();
  void OpenCrossSellingScene();
  void ExitGame();
  void CancelExit();
  bool CanContinue() const;
  bool UnlockedExtras() const;

  std::string BackHandlerName() const override { return "MainMenuController"; }
  int BackHandlerPriority() const override { return 0; }
  Velmora::BackHandlerUsage BackHandlerUsage() const override { return BackHandlerUsage::MultiUse; }
  void HandleBackAction() override;

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<MainMenuController>& s);

 private:
  void OnMainMenuEngine(GameState state);
  void LayOut();
  void EnableButtons(bool enable);
  MainMenuController* Self() { return this; }
  Host::Routine PlayLevel(float delay, std::function<void()> callback);
  // True the first time only: the buttons go dead and the menu is left by that way alone.
  bool LeaveOnce();

  // The engine is held weakly: the menu scene may outlive a switch by a frame.
  std::weak_ptr<MainMenuEngine> engine_;
  bool newGameListenerAdded_ = false;
  bool leaving_ = false;  // a way out (continue, new game) has been taken; the menu takes no second one
  BackHandlerRegistration backHandler_;
};

}  // namespace Velmora::UI

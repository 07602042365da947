// The screen's settings button: pauses the current engine (which opens the settings panel); shown
// on its engine's Start and Resume, hidden on Pause and on IHideSettingsButton (the win screen). On
// the puzzle screen it is the HUD's settings button, shown only while the configuration's
// puzzleUIConfigs.settingsButtonEnabled is on.
#pragma once

#include "framework/GameState.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedButton;
class AnimatedElement;
}  // namespace Host

namespace Velmora::UI {

class OpenSettingsMenuButton : public Host::Component {
 public:
  Host::Handle<Host::AnimatedButton> button;
  Host::Handle<Host::AnimatedElement> element;

  void Show();
  void Hide();
  void OpenSettings();
  bool IsInteractable() const;

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<OpenSettingsMenuButton>& s);

 private:
  void OnEngineState(GameState state);
  void OnPuzzleEngineState(GameState state);
  // The button is wanted where it is: always, but in a story puzzle only when the configuration enables it.
  static bool Wanted();
  void ShowIfWanted();
};

}  // namespace Velmora::UI

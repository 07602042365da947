// The puzzle HUD's button bar: main menu, settings, show/hide, hint, reset, items, non-essential
// pieces and zoom buttons, the puzzle description and the time and move labels. On the puzzle
// engine's Init it hides the labels the puzzle does not ask for and activates exactly the buttons the
// configuration enables. A stand-alone board (no story behind it) gets the bar set up on its own
// engine's Init instead: its description shown and the story-only buttons put away. Sits on the
// object of the bar's animated panel. Registered from wake to destruction: the listeners of
// Broadcast<PuzzleEngine, GameState> and Broadcast<IsoPuzzleEngine, GameState>, and
// Command<IEnableResetButton, bool>.
#pragma once

#include "framework/GameState.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedButton;
class AnimatedElement;
class GameObject;
class Text;
}  // namespace Host

namespace Velmora::UI {

class PuzzleUIController : public Host::Component {
 public:
  // Authored.
  Host::Handle<Host::Text> timeLimitDisplay;
  Host::Handle<Host::Text> moveLimitDisplay;
  Host::Handle<Host::AnimatedButton> mainMenuButton;
  Host::Handle<Host::AnimatedButton> settingsButton;
  Host::Handle<Host::AnimatedButton> showHideButton;
  Host::Handle<Host::AnimatedButton> hintButton;
  Host::Handle<Host::AnimatedButton> resetButton;
  Host::Handle<Host::AnimatedButton> itemsButton;
  Host::Handle<Host::AnimatedButton> toggleNonEssentialsButton;
  Host::Handle<Host::AnimatedButton> zoomButton;
  Host::Handle<Host::GameObject> puzzleOnlyDescription;

  static void Describe(Host::ComponentSchema<PuzzleUIController>& s);

  // Actions of the bar's controls.
  void ResetPuzzle();
  void ToggleNonEssentialPuzzlePieces();
  void ReturnToMainMenu();
  // Pauses the current engine, which opens the settings panel.
  void OpenSettingsMenu();
  // Opens the hint window.
  void ShowHint();
  // The reset button takes presses or not (the flow switches it off once the puzzle is won).
  void EnableResetButton(bool enable);
  void Show();
  void Hide();
  void ShowHide();
  void HideTimeLimit();
  void HideMoveLimit();

  void InitializeUI();
  // The stand-alone board's bar: the description (its one instruction) shown; the main menu, hint and
  // items buttons, which act only inside a story puzzle, hidden so none of them covers it.
  void InitializeBoardUI();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPuzzleEngineState(GameState state);
  void OnBoardEngineState(GameState state);
  Host::AnimatedElement* Panel() const;

  bool registered_ = false;
};

}  // namespace Velmora::UI

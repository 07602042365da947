/*
 * Sets up the puzzle HUD's bar when an engine reports Init, and turns button presses into bus
 * messages or engine calls. The two engine listeners lead to two setups: a story puzzle takes its
 * buttons from the active configuration, while a stand-alone board gets a fixed choice. Presses
 * arrive through the methods that Describe exposes by name. Showing and hiding the whole bar goes
 * through the animated panel on the same object, separately from the active state of the single
 * buttons.
 */
#include "hud/PuzzleUIController.h"

#include "board/BoardKeys.h"
#include "board/play/IsoPuzzleEngine.h"
#include "framework/EngineSwitcher.h"
#include "framework/GrandCentralDispatch.h"
#include "hints/HintsKeys.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/Text.h"
#include "hud/HudQueries.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "transition/MainMenuEngineSpecs.h"
#include "ui/config/PrequelGameConfig.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;

namespace {
// A template so that one null-checked call serves both text labels and animated buttons. An
// unassigned reference is skipped, so a scene may leave out parts of the bar.
template <class T>
void SetObjectActive(const Host::Handle<T>& ref, bool active) {
  if (T* c = ref.Get()) c->gameObject()->SetActive(active);
}
}  // namespace

void PuzzleUIController::Describe(Host::ComponentSchema<PuzzleUIController>& s) {
  s.Field("timeLimitDisplay", &PuzzleUIController::timeLimitDisplay)
      .Field("moveLimitDisplay", &PuzzleUIController::moveLimitDisplay)
      .Field("mainMenuButton", &PuzzleUIController::mainMenuButton)
      .Field("settingsButton", &PuzzleUIController::settingsButton)
      .Field("showHideButton", &PuzzleUIController::showHideButton)
      .Field("hintButton", &PuzzleUIController::hintButton)
      .Field("resetButton", &PuzzleUIController::resetButton)
      .Field("itemsButton", &PuzzleUIController::itemsButton)
      .Field("toggleNonEssentialsButton", &PuzzleUIController::toggleNonEssentialsButton)
      .Field("zoomButton", &PuzzleUIController::zoomButton)
      .Field("puzzleOnlyDescription", &PuzzleUIController::puzzleOnlyDescription);
  // These strings are the names under which the methods are exposed, so a renamed string must be
  // changed in whatever binds to it as well.
  s.Method("ResetPuzzle", &PuzzleUIController::ResetPuzzle)
      .Method("ToggleNonEssentialPuzzlePieces", &PuzzleUIController::ToggleNonEssentialPuzzlePieces)
      .Method("ReturnToMainMenu", &PuzzleUIController::ReturnToMainMenu)
      .Method("OpenSettingsMenu", &PuzzleUIController::OpenSettingsMenu)
      .Method("ShowHint", &PuzzleUIController::ShowHint)
      .Method("Show", &PuzzleUIController::Show)
      .Method("Hide", &PuzzleUIController::Hide)
      .Method("ShowHide", &PuzzleUIController::ShowHide)
      .Method("HideTimeLimit", &PuzzleUIController::HideTimeLimit)
      .Method("HideMoveLimit", &PuzzleUIController::HideMoveLimit);
}

void PuzzleUIController::Awake() {
  Bus::RegisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &PuzzleUIController::OnPuzzleEngineState});
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IsoPuzzleEngine, GameState>({this, &PuzzleUIController::OnBoardEngineState});
  Bus::RegisterCommand<IEnableResetButton, bool>({this, &PuzzleUIController::EnableResetButton});
  registered_ = true;
}

void PuzzleUIController::OnDestroy() {
  // The flag matters most for the command below, which is removed by type alone, without naming
  // this object: an instance that never woke must not remove a command it did not register.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &PuzzleUIController::OnPuzzleEngineState});
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IsoPuzzleEngine, GameState>({this, &PuzzleUIController::OnBoardEngineState});
  Bus::DeregisterCommand<IEnableResetButton, bool>();
}

// States other than Init are ignored, so the bar is not set up again while a puzzle runs through
// its later states.
void PuzzleUIController::OnPuzzleEngineState(GameState state) {
  if (state == GameState::Init) InitializeUI();
}

void PuzzleUIController::OnBoardEngineState(GameState state) {
  if (state == GameState::Init) InitializeBoardUI();
}

void PuzzleUIController::InitializeBoardUI() {
  // Mended: the stand-alone board was never set up, so the story puzzle's Menu button (which does
  // nothing outside one) sat on top of the board's "Arrange the pieces".
  SetObjectActive(mainMenuButton, false);
  // Settings, show/hide, reset, non-essential pieces and zoom are not touched by this setup and
  // keep the state they had.
  SetObjectActive(hintButton, false);
  SetObjectActive(itemsButton, false);
  if (Host::GameObject* description = puzzleOnlyDescription.Get()) description->SetActive(true);
}

void PuzzleUIController::InitializeUI() {
  // Labels are only ever hidden here; a later puzzle that asks for them does not bring them back.
  if (const Puzzle::PuzzleStoryElement* puzzle = Hud::CurrentPuzzle()) {
    // The labels are handled before the configuration is looked up, so they are hidden even when
    // there is none.
    if (!puzzle->showTimeLimit) HideTimeLimit();
    if (!puzzle->showMoveLimit) HideMoveLimit();
  }
  const PrequelGameConfig* config = Hud::ActiveGameConfig();
  // Without a configuration the buttons and the description keep the active state they already
  // had.
  if (!config) return;
  const PuzzleUIConfigs& ui = config->puzzleUIConfigs;
  // Unlike the labels, the buttons are set both ways, so one hidden by an earlier setup comes back
  // when the configuration enables it.
  SetObjectActive(mainMenuButton, ui.mainMenuButtonEnabled);
  SetObjectActive(settingsButton, ui.settingsButtonEnabled);
  SetObjectActive(showHideButton, ui.showHideButtonEnabled);
  SetObjectActive(hintButton, ui.hintButtonEnabled);
  SetObjectActive(resetButton, ui.resetButtonEnabled);
  SetObjectActive(itemsButton, ui.itemsButtonEnabled);
  SetObjectActive(toggleNonEssentialsButton, ui.nonEssentialsButtonEnabled);
  SetObjectActive(zoomButton, ui.zoomButtonEnabled);
  if (Host::GameObject* description = puzzleOnlyDescription.Get()) description->SetActive(ui.puzzleDescriptionEnabled);
}

void PuzzleUIController::ResetPuzzle() {
  // A reset also counts as quitting the current attempt: both messages go out, the quit first.
  Bus::Broadcast<IPuzzleQuit>();
  Bus::Broadcast<Puzzle::IResetPuzzle>();
}

void PuzzleUIController::ToggleNonEssentialPuzzlePieces() {
  Bus::Broadcast<Logic::Iso::Puzzle::IToggleNonEssentialPuzzlePieces>();
}

void PuzzleUIController::ReturnToMainMenu() {
  if (!Hud::CurrentPuzzleEngine()) {
    Host::Log::Info("[TODO] return to Main Menu");
    return;
  }
  EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr));
}

// Mended: both only logged a "[TODO]"; each now does what its name says, as the settings button and the
// shelf's hint marker do.
void PuzzleUIController::OpenSettingsMenu() {
  // With no current engine there is nothing to pause, and the press does nothing.
  if (auto engine = EngineSwitcher::CurrentEngine()) engine->PauseGame();
}

void PuzzleUIController::ShowHint() {
  // Checks for a handler first, so a press in a scene where nobody has registered the hint window
  // does nothing.
  if (Bus::IsCommandRegistered<Puzzle::Hints::IShowHintPurchaseWindow>()) Bus::Command<Puzzle::Hints::IShowHintPurchaseWindow>();
}

void PuzzleUIController::EnableResetButton(bool enable) {
  // Changes whether the button takes presses, not whether its object is active; the latter comes
  // from resetButtonEnabled in InitializeUI.
  if (Host::AnimatedButton* button = resetButton.Get()) enable ? button->EnableButton() : button->DisableButton();
}

// Looked up at each call instead of being stored, so Show and Hide do not depend on Awake having
// run. Null when the object has no animated element, which the callers check.
Host::AnimatedElement* PuzzleUIController::Panel() const { return GetComponent<Host::AnimatedElement>(); }

void PuzzleUIController::Show() {
  if (Host::AnimatedElement* panel = Panel()) panel->Show();
}

void PuzzleUIController::Hide() {
  if (Host::AnimatedElement* panel = Panel()) panel->Hide();
}

void PuzzleUIController::ShowHide() {
  Host::AnimatedElement* panel = Panel();
  // Asks the panel itself instead of keeping a flag, so the toggle stays right after a direct Show
  // or Hide. Without a panel it falls through to Show, which then does nothing.
  if (panel && panel->IsVisible())
    Hide();
  else
    Show();
}

void PuzzleUIController::HideTimeLimit() { SetObjectActive(timeLimitDisplay, false); }
void PuzzleUIController::HideMoveLimit() { SetObjectActive(moveLimitDisplay, false); }

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::PuzzleUIController)

/*
 * Drives hint mode as one on/off flag that moves the HUD, the shelf and the hint window together.
 * ToggleHintMode, also reached by closing the window while the mode is on, flips the flag, lets
 * EnterHintMode or LeaveHintMode do the work and broadcasts last. The button's hide is recorded
 * with a trigger pointer and only the same pointer undoes it, which keeps a pause and hint mode
 * apart. Awake joins the bus, Start finds the window and hands it the close action, and the marker
 * pools exist from the puzzle's Start state or a soft transition on.
 */
#include "hintmode/HintModeController.h"

#include <vector>

#include "board/BoardKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "board/play/PuzzleCameraController.h"
#include "effects/HighlightScaleEffect.h"
#include "framework/GameState.h"
#include "framework/GrandCentralDispatch.h"
#include "hintmode/HintPurchaseController.h"
#include "hints/HintsKeys.h"
#include "host/cameracontrol/CameraController2D.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Image.h"
#include "host/ui/UIButton.h"
#include "hud/ClueUIController.h"
#include "hud/HudQueries.h"
#include "hud/InstructionSummaryController.h"
#include "hud/PuzzlePieceShelf.h"
#include "persistence/HintsState.h"
#include "puzzle/DummyCustomPuzzleController.h"
#include "puzzle/ICustomPuzzleController.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "ui/config/PrequelGameConfig.h"
#include "ui/hud/ShelfKeys.h"

namespace Velmora::Puzzle::Hints {

using Bus = GrandCentralDispatch;
using UI::IHideableElement;
using Logic::Iso::Puzzle::IPerformedPlayerAction;
using Logic::Iso::Puzzle::IPuzzlePieces;
using Summary = TolvennsPuzzle::Puzzle::InstructionSummaryController;

namespace {

// Two pulses: up and down twice, a third of a second each way.
constexpr float HintButtonPulseScale = 1.15f;
constexpr float HintButtonPulseSeconds = 0.3f;
constexpr int HintButtonPulseLoops = 4;

// The HUD elements hint mode puts away, in the order it puts them away and gives them back; each only
// while it is on the bus.
std::vector<IHideableElement*> HiddenByHintMode() {
  // Collected anew at entry and at exit, so no element pointer is held while hint mode is on and
  // an element that has left the bus meanwhile is skipped.
  std::vector<IHideableElement*> elements;
  // The registration check comes first because a request nobody answers throws; the inner test
  // then covers a provider that answers null.
  if (Bus::IsRequestRegistered<UI::PuzzlePieceShelf>())
    if (UI::PuzzlePieceShelf* shelf = Bus::Request<UI::PuzzlePieceShelf>()) elements.push_back(shelf);
  if (Bus::IsRequestRegistered<UI::ClueUIController>())
    if (UI::ClueUIController* clues = Bus::Request<UI::ClueUIController>()) elements.push_back(clues);
  if (Bus::IsRequestRegistered<Summary>())
    if (Summary* summary = Bus::Request<Summary>()) elements.push_back(summary);
  return elements;
}

void EnableShelfInteraction(bool enable) {
  if (Bus::IsCommandRegistered<UI::IEnableShelfInteraction, bool>()) Bus::Command<UI::IEnableShelfInteraction, bool>(enable);
}

}  // namespace

// Null until Start has looked for the window, and afterwards in a scene without one, so callers
// test it.
HintPurchaseController* HintModeController::HintPurchaseWindow() const { return _hintPurchaseController.Get(); }

// --- Switching hint mode.

void HintModeController::ToggleHintMode() {
  // The level script is asked only on the way in: with hint mode on, the first operand is false
  // and leaving cannot be refused.
  if (!_hintModeEnabled && !LevelScript()->TryDeselectSelection()) {
    // The lifted piece cannot be set down where it is: hint mode stays off, nothing is broadcast.
    ShakeCamera();
    return;
  }
  // Flipped before the work and broadcast after it, so code called on the way already reads the
  // new state and listeners find the HUD and window fully switched.
  _hintModeEnabled = !_hintModeEnabled;
  if (_hintModeEnabled) {
    EnterHintMode();
  } else {
    LeaveHintMode();
  }
  Bus::Broadcast<IHintModeEnabled, bool>(_hintModeEnabled);
}

void HintModeController::EnterHintMode() {
  IHideableElement* trigger = WindowTrigger();
  // Kept for LeaveHintMode, which must pass the very same pointer to get the hidden elements back.
  _hintModeTrigger = trigger;
  StoreStateAndHide(trigger);
  for (IHideableElement* element : HiddenByHintMode()) element->StoreStateAndHide(trigger);
  EnableShelfInteraction(false);
  if (HintPurchaseController* window = HintPurchaseWindow()) window->Show();
}

void HintModeController::LeaveHintMode() {
  // The trigger of the entry, even if the window has gone since.
  IHideableElement* trigger = _hintModeTrigger;
  _hintModeTrigger = nullptr;
  RestoreStateAndShow(trigger);
  for (IHideableElement* element : HiddenByHintMode()) element->RestoreStateAndShow(trigger);
  EnableShelfInteraction(true);
  if (HintPurchaseController* window = HintPurchaseWindow()) window->Hide();
}

void HintModeController::OnHintPurchaseClose() {
  // Mended: the window also opens with hint mode off (from the shelf's marker); closing it, or buying
  // a clue there, used to switch hint mode on. Only an open hint mode is left; otherwise it just closes.
  if (_hintModeEnabled) {
    // The full toggle is needed here, not just a hide: it gives the HUD back, switches shelf taps
    // on and broadcasts. LeaveHintMode hides the window, and Hide does not run the close action,
    // so this does not loop.
    ToggleHintMode();
  } else if (HintPurchaseController* window = HintPurchaseWindow()) {
    window->Hide();
  }
}

// Never null, because a null trigger means "not hidden" in _hintButtonHiddenBy. With null,
// StoreStateAndHide would hide the button and RestoreStateAndShow would then return at its first
// test, leaving the button hidden.
IHideableElement* HintModeController::WindowTrigger() {
  if (HintPurchaseController* window = HintPurchaseWindow()) return window;
  return &_noWindow;
}

// Callers use the result without a null test, so each path has to end in a script. The order is
// the engine's script, then one registered on the bus, then the shared dummy.
ICustomPuzzleController* HintModeController::LevelScript() const {
  // Mended: the level script was asked for straight off the bus, which throws in a scene without one
  // (from a button click). The engine answers with its dummy script then.
  if (PuzzleEngine* engine = UI::Hud::CurrentPuzzleEngine()) return engine->CustomPuzzleController();
  // A HUD without a puzzle engine: the scene's script when it has one, else the same dummy.
  if (Bus::IsRequestRegistered<ICustomPuzzleController>())
    if (ICustomPuzzleController* script = Bus::Request<ICustomPuzzleController>()) return script;
  return &DummyCustomPuzzleController::Inst;
}

void HintModeController::ShakeCamera() const {
  // Purely cosmetic, so a missing camera or a camera object without the 2D controller just means
  // no shake.
  if (!Bus::IsRequestRegistered<Logic::Iso::PuzzleCameraController>()) return;
  Logic::Iso::PuzzleCameraController* camera = Bus::Request<Logic::Iso::PuzzleCameraController>();
  Host::CameraController2D* controller = camera ? camera->gameObject()->GetComponent<Host::CameraController2D>() : nullptr;
  // The short sideways shake of a refused action.
  if (controller) controller->Shake("Refuse");
}

// --- The button.

void HintModeController::EnableHintsButton(bool show) {
  // Button and panel are handled separately, since either handle may be empty.
  if (Host::AnimatedButton* button = hintModeButton.Get()) {
    if (show) {
      button->EnableButton();
    } else {
      button->DisableButton();
    }
  }
  if (Host::AnimatedElement* panel = hintModeButtonElement.Get()) {
    if (show) {
      panel->Show();
    } else {
      panel->Hide();
    }
  }
}

void HintModeController::EnableHintModeToggle(bool enable) {
  if (Host::AnimatedButton* button = hintModeButton.Get()) {
    if (enable) {
      button->EnableButton();
    } else {
      button->DisableButton();
    }
  }
}

void HintModeController::ShowHintPurchaseWindowCancelButton(bool show) {
  // Without a window the request is dropped; it is not remembered for a window found later.
  HintPurchaseController* window = HintPurchaseWindow();
  Host::UIButton* cancel = window ? window->cancelButton.Get() : nullptr;
  if (cancel) cancel->gameObject()->SetActive(show);
}

void HintModeController::AnimateHintButton() {
  Host::Log::Info("~~~~~~~~~~~~~~~~~~~~~ Animating Hint Button ~~~~~~~~~~~~~~~~~~~~~");
  const Host::AnimatedElement* panel = hintModeButtonElement.Get();
  Host::AnimatedButton* button = hintModeButton.Get();
  // Only a panel that is assigned and hidden stops the pulse; with no panel assigned the button
  // still pulses.
  if (!button || (panel && !panel->IsVisible())) return;
  if (auto* image = button->gameObject()->GetComponentInChildren<Host::Image>(true))
    HighlightScaleEffect::HighlightUIImage(*image, HintButtonPulseScale, HintButtonPulseSeconds, HintButtonPulseLoops);
}

void HintModeController::StoreStateAndHide(IHideableElement* trigger) {
  // The first hide wins. If hint mode has hidden the button with the window as trigger, a Pause
  // arriving with this controller as trigger returns here, and its Resume does not match the
  // window, so the button stays away until hint mode is left.
  if (_hintButtonHiddenBy) return;
  _hintButtonHiddenBy = trigger;
  const Host::AnimatedElement* panel = hintModeButtonElement.Get();
  // Read before the hide below, which changes the panel's visibility. Without a panel this is
  // false, so neither the hide nor the restore touches the button.
  _enableHintModeButtonOnRestore = panel && panel->IsVisible();
  if (_enableHintModeButtonOnRestore) EnableHintsButton(false);
}

void HintModeController::RestoreStateAndShow(IHideableElement* trigger) {
  // Ignores a restore with nothing hidden as well as one from a trigger other than the one that
  // hid the button.
  if (!_hintButtonHiddenBy || _hintButtonHiddenBy != trigger) return;
  // A button that was already hidden when the trigger came stays hidden; only the record of the
  // trigger is cleared.
  if (_enableHintModeButtonOnRestore) EnableHintsButton(true);
  _hintButtonHiddenBy = nullptr;
}

// --- Marker pools.

void HintModeController::InitializePuzzleItemHintPool() {
  // With 5 pieces and 2 custom targets this makes 5 + 2 + 1 = 8 markers and 5 piece targets. With
  // no piece list on the bus and no custom targets it is 1 marker and no piece targets.
  const int pieces = Bus::IsRequestRegistered<IPuzzlePieces, std::vector<IsoPolyomino*>>()
                         ? static_cast<int>(Bus::Request<IPuzzlePieces, std::vector<IsoPolyomino*>>().size())
                         : 0;
  const int customTargets = static_cast<int>(LevelScript()->GetCustomEnvironmentHintTargets().size());
  // Replaces both pools, at every Start and every soft transition, so a raw pointer taken from the
  // pool getters must not be kept across either event.
  _envHintIndicatorPool = ChildComponentPool<EnvironmentHintIndicator>::Create(envHintIndicatorsParent.Get(), pieces + customTargets + 1);
  _puzzlePieceHintTargetPool = std::make_unique<ObjectPool<PuzzlePieceHintTarget>>(pieces);
}

void HintModeController::RemovePuzzlePieceIndicators(IsoPolyomino* piece) {
  // The pools are empty pointers until the first Start or soft transition.
  if (!_puzzlePieceHintTargetPool) return;
  const auto target = _puzzlePieceHintTargetPool->FindReleased(
      [piece](const std::shared_ptr<PuzzlePieceHintTarget>& t) { return t && t->PuzzlePiece() == piece; });
  // A piece that was never given a hint target has no marker to take back either.
  if (!target) return;
  if (_envHintIndicatorPool) {
    // The marker is found through the target it points at, compared by address, so it is looked up
    // and returned while the target still belongs to this piece. A target without a marker still
    // goes back to its pool below.
    const IEnvironmentHintTarget* marked = target.get();
    const auto marker = _envHintIndicatorPool->FindReleased(
        [marked](const Host::Handle<EnvironmentHintIndicator>& m) { return m && m->Target.Get() == marked; });
    if (marker) _envHintIndicatorPool->ReturnToPool(marker);
  }
  _puzzlePieceHintTargetPool->ReturnToPool(target);
}

// --- Life cycle.

void HintModeController::OnPuzzleEngineState(GameState state) {
  if (state == GameState::Start) InitializePuzzleItemHintPool();
  if (state == GameState::Pause) StoreStateAndHide(this);
  if (state == GameState::Resume) RestoreStateAndShow(this);
}

void HintModeController::OnPerformedPlayerAction(PlayerAction action, IsoPolyomino* piece) {
  // Other actions, and removals made while hint mode is off, leave the markers and targets as they
  // are.
  if (action == PlayerAction::Remove && _hintModeEnabled) RemovePuzzlePieceIndicators(piece);
}

void HintModeController::Awake() {
  Bus::RegisterCommand<IShowHintsButton, bool>({this, &HintModeController::EnableHintsButton});
  Bus::RegisterCommand<IEnableHintModeToggle, bool>({this, &HintModeController::EnableHintModeToggle});
  Bus::RegisterCommand<IShowHintPurchaseCancelButton, bool>({this, &HintModeController::ShowHintPurchaseWindowCancelButton});
  Bus::RegisterRequest<HintModeController>({this, &HintModeController::Self});
  Bus::RegisterBroadcastListener<PuzzleEngine, GameState>({this, &HintModeController::OnPuzzleEngineState});
  Bus::RegisterBroadcastListener<ICompletedSoftTransition>({this, &HintModeController::OnSoftTransition});
  Bus::RegisterBroadcastListener<IPerformedPlayerAction, PlayerAction, IsoPolyomino*>({this, &HintModeController::OnPerformedPlayerAction});
  _registered = true;
  // A copy taken once: later changes to the configuration do not reach it, and without a
  // configuration the default values stay.
  if (const UI::PrequelGameConfig* config = UI::Hud::ActiveGameConfig()) _hintConfigs = config->hintConfigs;
}

void HintModeController::Start() {
  EnableHintsButton(false);
  // Looked up here and not in Awake because a window enters the tracker in its own Awake, which
  // may run after this one's.
  _hintPurchaseController = Host::Handle<HintPurchaseController>(HintPurchaseController::First());
  // From here on, closing the window comes back to OnHintPurchaseClose, which decides between
  // leaving hint mode and a plain hide.
  if (HintPurchaseController* window = HintPurchaseWindow()) window->Initialize({this, &HintModeController::OnHintPurchaseClose});
}

void HintModeController::OnDestroy() {
  // The commands and the request are taken off by type alone, with no instance named, so a
  // controller that never registered must not get past this test.
  if (!_registered) return;
  _registered = false;
  Bus::DeregisterCommand<IShowHintsButton, bool>();
  Bus::DeregisterCommand<IEnableHintModeToggle, bool>();
  Bus::DeregisterCommand<IShowHintPurchaseCancelButton, bool>();
  Bus::DeregisterRequest<HintModeController>();
  Bus::DeregisterBroadcastListener<PuzzleEngine, GameState>({this, &HintModeController::OnPuzzleEngineState});
  Bus::DeregisterBroadcastListener<ICompletedSoftTransition>({this, &HintModeController::OnSoftTransition});
  Bus::DeregisterBroadcastListener<IPerformedPlayerAction, PlayerAction, IsoPolyomino*>({this, &HintModeController::OnPerformedPlayerAction});
}

void HintModeController::Describe(Host::ComponentSchema<HintModeController>& s) {
  // The strings are separate from the C++ names, so renaming a member leaves its schema name
  // unchanged unless the string is edited too.
  s.Field("hintModeButton", &HintModeController::hintModeButton);
  s.Field("hintModeButtonElement", &HintModeController::hintModeButtonElement);
  s.Field("envHintIndicatorsParent", &HintModeController::envHintIndicatorsParent);
  s.Method("ToggleHintMode", &HintModeController::ToggleHintMode);
  s.Method("AnimateHintButton", &HintModeController::AnimateHintButton);
}

}  // namespace Velmora::Puzzle::Hints

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Hints::HintModeController)

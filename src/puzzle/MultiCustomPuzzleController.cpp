// The master level script of a scene with several puzzles: choosing the current sub-controller,
// forwarding, and the soft transition between puzzles.
#include "puzzle/MultiCustomPuzzleController.h"

#include "board/drawing/GridOverlayController.h"
#include "board/play/IIsoPuzzle.h"
#include "board/play/IsoPuzzleSecondaryEngine.h"
#include "board/play/MasterPuzzleData.h"
#include "framework/EngineSwitcher.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;

namespace {

// True for the same object or for two objects with an equal nameId. A null on either side is never
// a match, not even against another null, so a sub-controller without a target is not picked just
// because no story element is current.
bool IsSameElement(const Story::StoryElement* a, const Story::StoryElement* b) {
  return a && b && (a == b || a->nameId == b->nameId);
}

// The puzzle asset the running board holds, or none.
const Logic::Iso::Puzzle::PuzzleAsset* RunningBoardAsset() {
  using Logic::Iso::Puzzle::IIsoPuzzle;
  // The provider is tested before the request, so a scene without a running board gives null here,
  // as does a board that holds no puzzle data yet.
  if (!Bus::IsRequestRegistered<IIsoPuzzle>()) return nullptr;
  IIsoPuzzle* board = Bus::Request<IIsoPuzzle>();
  const auto* data = board ? board->GetMasterPuzzleData() : nullptr;
  // The raw pointer is used only to compare addresses while choosing a sub-controller; it is not
  // kept and owns nothing.
  return data ? data->Puzzle().get() : nullptr;
}

}  // namespace

PuzzleCameraSettings* MultiCustomPuzzleController::CameraSettings() {
  SubCustomPuzzleController* sub = CurrSubController();
  return sub ? sub->cameraSettings.Get() : nullptr;
}

void MultiCustomPuzzleController::InitializeOnAwake() {
  CustomPuzzleController::InitializeOnAwake();
  // The flag keeps a repeated call from registering the listeners twice. Deinitialize clears it,
  // so a later initialization registers them again.
  if (!listening_) {
    listening_ = true;
    Bus::RegisterBroadcastListener<ICompletedSoftTransition>({this, &MultiCustomPuzzleController::StartAfterSoftTransition});
    Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IsoPuzzleSecondaryEngine, GameState>(
        {this, &MultiCustomPuzzleController::OnBoardEngineState});
  }
  // The forwarded hooks and InitializeSceneOnAwake rely on this choice; until it is made
  // CurrSubController() is null and they do nothing for the puzzle.
  ChooseCurrentSubController();
}

// Also run by the soft transition after the new choice, where the loop switches off the
// sub-controller of the finished puzzle. The others are disabled before the current one sets up
// its scene, so nothing they switch off can undo that set-up.
void MultiCustomPuzzleController::InitializeSceneOnAwake() {
  SubCustomPuzzleController* current = CurrSubController();
  for (const auto& sub : subPuzzleControllers)
    if (sub && sub.Get() != current) sub->Disable();
  if (current) current->InitializeScene();
}

void MultiCustomPuzzleController::Deinitialize() {
  CustomPuzzleController::Deinitialize();
  // The same listener and method pairs as in InitializeOnAwake, removed so that the bus does not
  // call into this controller afterwards.
  if (listening_) {
    listening_ = false;
    Bus::DeregisterBroadcastListener<ICompletedSoftTransition>({this, &MultiCustomPuzzleController::StartAfterSoftTransition});
    Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IsoPuzzleSecondaryEngine, GameState>(
        {this, &MultiCustomPuzzleController::OnBoardEngineState});
  }
  if (SubCustomPuzzleController* current = CurrSubController()) current->Disable();
}

// Three searches, each tried only when the one before found nothing: by story element, by the
// board's asset, then the first usable entry. Only the first search ends quietly; the other two
// reach the log lines below.
void MultiCustomPuzzleController::ChooseCurrentSubController() {
  // The binding may be unset, so it is tested before it is called; an unset one counts as no
  // current element.
  const auto& story = PuzzleEngine::Bindings().currentStoryElement;
  const Story::StoryElement* element = story ? story() : nullptr;
  for (const auto& sub : subPuzzleControllers) {
    if (!sub) continue;
    const auto target = sub->TargetPuzzle();
    if (IsSameElement(target.get(), element)) {
      currSubController_ = sub;
      return;
    }
  }
  // Mended: nothing named the current element, so every forwarded call had no target.
  SubCustomPuzzleController* fallback = nullptr;
  if (const auto* asset = RunningBoardAsset()) {
    for (const auto& sub : subPuzzleControllers) {
      if (!sub) continue;
      const auto target = sub->TargetPuzzle();
      // Compared by address: the target must hold the very asset object the board runs, not one
      // with equal contents. If two targets share an asset, the earlier entry in the list wins.
      if (target && target->puzzleData.get() == asset) {
        fallback = sub.Get();
        break;
      }
    }
  }
  // Empty handles in the list are skipped, so this finds the first entry that is still alive. With
  // none, the fallback stays null and the log says "none".
  if (!fallback)
    for (const auto& sub : subPuzzleControllers)
      if (sub) {
        fallback = sub.Get();
        break;
      }
  const std::string using_ = fallback ? fallback->gameObject()->name : std::string("none");
  if (element)
    Host::Log::ErrorFormat("{0}: no sub-puzzle controller serves the current story element {1}; using {2}.", gameObject()->name,
                           element->nameId, using_);
  else  // No story runs: the scene was opened on its own (its content check, a developer's load).
    Host::Log::WarningFormat("{0}: no story element is current; using {1}.", gameObject()->name, using_);
  // A null fallback is stored as an empty handle, replacing any earlier choice. That is why the
  // methods here test CurrSubController() before using it.
  currSubController_ = Host::Handle<SubCustomPuzzleController>(fallback);
}

// Forwarding: each hook reaches the current sub-controller only.
#define VELMORA_FORWARD(hook) \
  void MultiCustomPuzzleController::hook() { \
    if (SubCustomPuzzleController* sub = CurrSubController()) sub->hook(); \
  }
// Without a current sub-controller a hook does nothing. The base class's version is not run
// either, since the macro's body overrides it.
VELMORA_FORWARD(InitializeCommonPuzzleState)
VELMORA_FORWARD(InitializePuzzleNormally)
VELMORA_FORWARD(InitializePuzzleWorking)
VELMORA_FORWARD(InitializePuzzleWon)
VELMORA_FORWARD(InitializePostPuzzleDialogue)
VELMORA_FORWARD(StartPuzzleNormally)
VELMORA_FORWARD(StartPuzzleWorking)
VELMORA_FORWARD(StartPuzzleWon)
VELMORA_FORWARD(StartPostPuzzleDialogue)
VELMORA_FORWARD(PrepareForPuzzleWorkingPhase)
VELMORA_FORWARD(OnPuzzleSolved)
#undef VELMORA_FORWARD

NonPersistentSolutionStats MultiCustomPuzzleController::GetPuzzleSolutionStats(bool& handled) {
  if (SubCustomPuzzleController* sub = CurrSubController()) return sub->GetPuzzleSolutionStats(handled);
  // No sub-controller means no answer of its own: handled is false, so the question goes to the
  // board and the empty counts are not meant to be read.
  handled = false;
  return {};
}

std::vector<CustomEnvironmentHintTarget*> MultiCustomPuzzleController::GetCustomEnvironmentHintTargets() {
  SubCustomPuzzleController* sub = CurrSubController();
  return sub ? sub->GetCustomEnvironmentHintTargets() : std::vector<CustomEnvironmentHintTarget*>{};
}

void MultiCustomPuzzleController::InitializeEnvironmentHint(EnvironmentHintIndicator* hintIndicator,
                                                            CustomEnvironmentHintTarget* target) {
  if (SubCustomPuzzleController* sub = CurrSubController()) sub->InitializeEnvironmentHint(hintIndicator, target);
}

void MultiCustomPuzzleController::AutoSolve(bool& handled) {
  // Cleared before forwarding, so the caller gets a definite false even when there is no
  // sub-controller to set the flag.
  handled = false;
  if (SubCustomPuzzleController* sub = CurrSubController()) sub->AutoSolve(handled);
}

bool MultiCustomPuzzleController::TryDeselectSelection() {
  SubCustomPuzzleController* sub = CurrSubController();
  // Unlike the forwarded hooks, this one has a result the caller acts on, so without a
  // sub-controller the base class gives the answer.
  return sub ? sub->TryDeselectSelection() : CustomPuzzleController::TryDeselectSelection();
}

Host::Routine MultiCustomPuzzleController::PerformSoftTransition(const Logic::Iso::Puzzle::PuzzleAsset* puzzleAsset) {
  // The routine is suspended while the begin part runs, and the controller can be destroyed in
  // that time. The handle shows this after the wait, before any member is touched.
  Host::Handle<MultiCustomPuzzleController> self(this);
  Host::Routine begin = BeginSoftTransition(puzzleAsset);
  co_yield begin;
  if (!self) co_return;
  // Chosen only after the begin part has finished, because that part loads the new board: a
  // fallback by asset then finds the new puzzle, not the finished one. The two set-up calls below
  // act on the new choice, so they must stay after it.
  ChooseCurrentSubController();
  InitializeSceneOnAwake();
  // Only the set-up happens here. The start hook follows in StartAfterSoftTransition, when the
  // engine broadcasts that the transition is complete.
  InitializeBasedOnPuzzleState(PuzzleLoadMode::Normal, FlowState::Initial);
  Host::Routine end = EndSoftTransition();
  co_yield end;
}

void MultiCustomPuzzleController::StartAfterSoftTransition() {
  if (SubCustomPuzzleController* sub = CurrSubController()) sub->StartPuzzleNormally();
}

void MultiCustomPuzzleController::OnBoardEngineState(GameState state) {
  if (state == GameState::Start) HookGridOverlay();
}

void MultiCustomPuzzleController::HookGridOverlay() {
  if (!GrandCentralDispatch::IsRequestRegistered<Logic::Iso::GridOverlayController>()) return;
  if (auto* overlay = GrandCentralDispatch::Request<Logic::Iso::GridOverlayController>()) {
    // The callback holds a handle instead of a bare pointer, so an overlay that calls it after
    // this controller is gone does nothing.
    Host::Handle<MultiCustomPuzzleController> self(this);
    overlay->SetInitCallback(Host::Action([self] {
      if (self) self->InitializeGridOverlay();
    }));
  }
}

void MultiCustomPuzzleController::InitializeGridOverlay() {
  SubCustomPuzzleController* current = CurrSubController();
  // Without a target grid the overlay is left as it is. The grid comes from the current
  // sub-controller, so in a soft transition this must run after ChooseCurrentSubController, or the
  // overlay is built on the old board.
  if (!current || !current->targetGrid || !GrandCentralDispatch::IsRequestRegistered<Logic::Iso::GridOverlayController>()) return;
  // Mended: the window's overlay may wake after this controller's Start, whose hook then missed it;
  // the overlay refused the soft transition's set-up and stayed on the old board (its highlights out
  // of bounds). Hooked here too, it follows the new board.
  HookGridOverlay();
  if (auto* overlay = GrandCentralDispatch::Request<Logic::Iso::GridOverlayController>())
    overlay->ExternalInitialize(current->targetGrid.Get());
}

void MultiCustomPuzzleController::LoadPuzzleOnBoard(const Logic::Iso::Puzzle::PuzzleAsset* puzzleAsset) {
  using Logic::Iso::Puzzle::IPlayableIsoPuzzle;
  IPlayableIsoPuzzle* board =
      GrandCentralDispatch::IsRequestRegistered<IPlayableIsoPuzzle>() ? GrandCentralDispatch::Request<IPlayableIsoPuzzle>() : nullptr;
  if (!board || !puzzleAsset) return;
  // The engine and the sub-controllers hold the asset shared; the board keeps it that way.
  std::shared_ptr<const Logic::Iso::Puzzle::PuzzleAsset> asset;
  // The raw pointer serves only to find the shared pointer that already owns the asset. Wrapping
  // it in a new shared pointer would create a second owner and delete the asset twice. The
  // engine's current puzzle is asked first, then the sub-controllers' targets.
  if (auto engine = EngineSwitcher::GetCurrentEngine<PuzzleEngine>(); engine && engine->CurrentPuzzle() &&
                                                                      engine->CurrentPuzzle()->puzzleData.get() == puzzleAsset)
    asset = engine->CurrentPuzzle()->puzzleData;
  // Once an asset is found, the remaining entries are passed over.
  for (const auto& sub : subPuzzleControllers)
    if (!asset && sub)
      if (auto target = sub->TargetPuzzle(); target && target->puzzleData.get() == puzzleAsset) asset = target->puzzleData;
  if (!asset) {
    Host::Log::ErrorFormat("{0}: the soft transition's puzzle is none of this scene's; no pieces are loaded.", gameObject()->name);
    return;
  }
  // The order matters: the pieces are created for the data just loaded, and only existing pieces
  // can be placed.
  board->SoftTransition_LoadPuzzleData(asset, nullptr);
  board->SoftTransition_InstantiateGamePieces();
  board->SoftTransition_PlaceGamePieceInstances();
}

}  // namespace Velmora::Puzzle

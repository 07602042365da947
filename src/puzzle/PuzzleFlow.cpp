// The story puzzle's flow: the machine's transitions and each phase's entry work, on the normal path
// and on a resume. The zooms are in PuzzleFlowCamera.cpp, what comes past the puzzle in
// PuzzleStoryProgression.cpp.
#include "board/BoardKeys.h"
#include "board/play/IsoPuzzleSecondaryEngine.h"
#include "board/play/PlayKeys.h"
#include "board/play/PlayableIsoPuzzleController.h"
#include "dialogue/DialogueKeys.h"
#include "dialogue/DialogueStats.h"
#include "framework/AsyncManager.h"
#include "framework/GrandCentralDispatch.h"
#include "hints/HintsKeys.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/routines/YieldInstruction.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/BoardSelection.h"
#include "puzzle/ICustomPuzzleController.h"
#include "puzzle/PuzzleCameraSettings.h"
#include "puzzle/PuzzleDialogueType.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleReportKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "puzzle/winscreen/WinScreenKeys.h"
#include "ui/config/PrequelGameConfig.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;

namespace {
constexpr float WinScreenDelaySeconds = 1.0f;

// A command to a part of the HUD that may not be built (or not built yet): sent only when heard.
template <class T, class... P>
void CommandIfHeard(std::type_identity_t<P>... params) {
  if (Bus::IsCommandRegistered<T, P...>()) Bus::Command<T, P...>(params...);
}
}  // namespace

const std::map<FlowState, FlowCommand> PuzzleEngine::_savedFlowStateToCommand = {
    {FlowState::Initial, FlowCommand::Continue},
    {FlowState::PrePuzzleDialogue, FlowCommand::FromSavePrePuzzle},
    {FlowState::PuzzleWorking, FlowCommand::FromSavePuzzleWorking},
    {FlowState::PuzzleWon, FlowCommand::FromSavePuzzleWon},
    {FlowState::PostPuzzleDialogue, FlowCommand::FromSavePostPuzzle},
    {FlowState::PostWinScreen, FlowCommand::FromSavePostWinScreen},
    {FlowState::UnlockAchievements, FlowCommand::FromSaveUnlockAchievement},
    {FlowState::Exit, FlowCommand::FromSaveExit},
};

void PuzzleEngine::InitializeFlowStateMachine() {
  using S = FlowState;
  using C = FlowCommand;
  puzzleFlowSM = std::make_unique<PuzzleFlowMachine>();
  auto& sm = *puzzleFlowSM;
  sm.RegisterTransition(C::Continue, S::Initial, S::PrePuzzleDialogue, {this, &PuzzleEngine::StartPrePuzzleDialogue});
  sm.RegisterTransition(C::Continue, S::PrePuzzleDialogue, S::PuzzleWorking, {this, &PuzzleEngine::StartPuzzleWorking});
  sm.RegisterTransition(C::Continue, S::PuzzleWorking, S::PuzzleWon, {this, &PuzzleEngine::PuzzleWon});
  sm.RegisterTransition(C::Continue, S::PuzzleWon, S::PostPuzzleDialogue, {this, &PuzzleEngine::StartPostPuzzleDialogue});
  sm.RegisterTransition(C::Continue, S::PostPuzzleDialogue, S::PostWinScreen, {this, &PuzzleEngine::StartPostWinScreen});
  sm.RegisterTransition(C::Continue, S::PostWinScreen, S::UnlockAchievements, {this, &PuzzleEngine::UnlockAchievements});
  sm.RegisterTransition(C::Continue, S::UnlockAchievements, S::Exit, {this, &PuzzleEngine::ContinueStory});
  sm.RegisterTransition(C::FromSavePrePuzzle, S::Initial, S::PrePuzzleDialogue, {this, &PuzzleEngine::StartPrePuzzleDialogueFromSave});
  sm.RegisterTransition(C::FromSavePuzzleWorking, S::Initial, S::PuzzleWorking, {this, &PuzzleEngine::StartPuzzleWorkingFromSave});
  sm.RegisterTransition(C::FromSavePuzzleWon, S::Initial, S::PuzzleWon, {this, &PuzzleEngine::PuzzleWonFromSave});
  sm.RegisterTransition(C::FromSavePostPuzzle, S::Initial, S::PostPuzzleDialogue, {this, &PuzzleEngine::StartPostPuzzleDialogueFromSave});
  sm.RegisterTransition(C::FromSavePostWinScreen, S::Initial, S::PostWinScreen, {this, &PuzzleEngine::StartPostWinScreen});
  sm.RegisterTransition(C::FromSaveUnlockAchievement, S::Initial, S::UnlockAchievements, {this, &PuzzleEngine::UnlockAchievements});
  sm.RegisterTransition(C::FromSaveExit, S::Initial, S::Exit, {this, &PuzzleEngine::ContinueStoryFromSave});

  _initialCommand = FlowCommand::Continue;
  if (_specs->LoadMode == PuzzleLoadMode::FromSave) {
    const StoryPuzzleState* record = CurrentPuzzleState();
    const auto found = record ? _savedFlowStateToCommand.find(record->flowState) : _savedFlowStateToCommand.end();
    if (found != _savedFlowStateToCommand.end()) {
      _initialCommand = found->second;
    } else if (record) {
      // The save reader refuses such values; a record changed in memory could still hold one.
      Host::Log::ErrorFormat("Saved flow state {0} is not a flow state; the puzzle starts from Initial.",
                             static_cast<int>(record->flowState));
    }
  }
}

void PuzzleEngine::ExecuteFlow(FlowCommand command) {
  if (puzzleFlowSM) puzzleFlowSM->ExecuteCommand(command);
}

bool PuzzleEngine::DialoguesEnabled() const {
  const bool configured = !_gameConfig || _gameConfig->puzzleConfigs.enableDialogues;
  // Without a dialogue engine (a mode that does not start one) nobody plays conversations.
  return configured && Bus::IsCommandRegistered<Dialogue::IPlayDialogue, std::string>();
}

void PuzzleEngine::StartDialogue(const std::string& conversationName) {
  if (DialoguesEnabled()) {
    Bus::Broadcast<Dialogue::IBeginDialogueStatTracking>();
    Bus::Command<Dialogue::IPlayDialogue, std::string>(conversationName);
  } else {
    Host::Log::InfoFormat("Skipping dialogue {0}. Dialogues are disabled.", conversationName);
    ExecuteFlow(FlowCommand::Continue);
  }
}

// --- What moves the flow on.

// A placement made while the engine stops may still win: the win is saved (a resume shows it), the
// rest of the flow is dropped.
bool PuzzleEngine::AcceptsSolve() const { return CurrentFlowState() == FlowState::PuzzleWorking; }

void PuzzleEngine::OnPuzzleSolved() {
  // Mended: a stray solve used to move the flow on from any state; only the working phase is won.
  if (!AcceptsSolve()) return;
  Bus::Broadcast<IAcceptedPuzzleSolve>();
  // The level script's staging may have ended the working phase's line of events; the win is ours.
  if (!AcceptsSolve()) return;
  ContinuePuzzleFlow();
}

void PuzzleEngine::OnWinScreenClosed() {
  // Mended: only an open win screen (in the won phase or after the post-puzzle dialogue) moves on.
  const FlowState state = CurrentFlowState();
  if (state != FlowState::PuzzleWon && state != FlowState::PostWinScreen) return;
  ContinuePuzzleFlow();
}

void PuzzleEngine::ContinuePuzzleFlow() { ExecuteFlow(FlowCommand::Continue); }

void PuzzleEngine::OnDialogueEnded(std::string dialogueName) {
  const PuzzleStoryElement* puzzle = CurrentPuzzle();
  // The dialogue engine ends a running conversation as the engines stop; the flow does not go on then.
  if (!puzzle || dialogueName.empty() || stopping_) return;
  if (dialogueName == puzzle->preDialogue || dialogueName == puzzle->postDialogue) ExecuteFlow(FlowCommand::Continue);
}

void PuzzleEngine::OnResetPuzzle() {
  // Mended: the reset button stayed live after the win, and a press reloaded a won puzzle from an
  // empty board at its won phase. Only a board still being worked on starts again.
  if (CurrentFlowState() > FlowState::PuzzleWorking) {
    Host::Log::Info("The puzzle is won; the reset is ignored.");
    return;
  }
  ResetAndReloadPuzzle();
}

// --- The HUD of the working phase.

void PuzzleEngine::ShowWorkingHud() {
  if (!SuppressNormalUIShow) {
    CommandIfHeard<Hints::IShowHintsButton, bool>(true);
    CommandIfHeard<UI::IShowInstructionsButton, bool>(true);
  }
  CommandIfHeard<UI::IEnableResetButton, bool>(true);
}

void PuzzleEngine::PutWorkingHudAway() {
  Bus::Broadcast<Logic::Iso::Puzzle::IEnableIsoPolyTouch, bool>(false);
  CommandIfHeard<Logic::Iso::Puzzle::IEnablePieceDragging, bool>(false);
  CommandIfHeard<Hints::IShowHintsButton, bool>(false);
  CommandIfHeard<UI::IShowInstructionsButton, bool>(false);
  CommandIfHeard<UI::IHideClues, bool>(true);
  CommandIfHeard<UI::IHidePuzzlePieceShelf, bool>(false);
  CommandIfHeard<UI::IEnableResetButton, bool>(false);
  CustomPuzzleController()->TryDeselectSelection();
  BoardSelection::ClearSelection();
}

// --- Entry work on the normal path.

void PuzzleEngine::StartPrePuzzleDialogue() {
  Bus::Broadcast<IFirstStartedPuzzle, PuzzleStoryElement*>(CurrentPuzzleRequest());
  const PuzzleStoryElement* puzzle = CurrentPuzzle();
  if (puzzle->preDialogue.empty()) {
    ExecuteFlow(FlowCommand::Continue);
    return;
  }
  Host::Log::Info("Starting Pre-Puzzle Dialogue");
  const PuzzleCameraSettings* settings = CameraSettings();
  SetUpCamera(settings ? settings->preDialogueZoomDuration : 0, nullptr, [this] {
    // Saved before the conversation starts: with dialogues off, starting it moves the flow on at once.
    SaveFlowState();
    StartDialogue(CurrentPuzzle()->preDialogue);
  });
}

void PuzzleEngine::StartPuzzleWorking() {
  Host::Log::Info("Entering Puzzle Working");
  const PuzzleCameraSettings* settings = CameraSettings();
  SetUpCamera(settings ? settings->puzzleWorkingZoomDuration : 0, nullptr, [this] {
    Bus::Broadcast<IPrePuzzleDialogueEnded>();
    ShowWorkingHud();
    const PuzzleStoryElement* puzzle = CurrentPuzzle();
    if (DialoguesEnabled() && !puzzle->preDialogue.empty() && Bus::IsRequestRegistered<Dialogue::IDialogueStats, Dialogue::DialogueStats*>())
      Bus::Broadcast<IEndedDialogue, PuzzleStoryElement*, PuzzleDialogueType, Dialogue::DialogueStats*>(
          CurrentPuzzleRequest(), PuzzleDialogueType::Pre, Bus::Request<Dialogue::IDialogueStats, Dialogue::DialogueStats*>());
    _timeSinceLastSave = Host::Time::time();
    if (StoryPuzzleState* record = CurrentPuzzleState()) {
      if (!record->stats) record->stats = std::make_shared<PuzzleStats>();
      record->stats->durationInSec = 0;
    }
    SaveFlowState();
    PassBoardlessWorkingPhase();
  });
}

void PuzzleEngine::PassBoardlessWorkingPhase() {
  // An element without a board (conversations only) has nothing to solve: its working phase ends at once.
  if (CurrentPuzzle()->HasValidPuzzle() || CurrentFlowState() != FlowState::PuzzleWorking) return;
  ExecuteFlow(FlowCommand::Continue);
}

void PuzzleEngine::PuzzleWon() {
  Host::Log::Info("Entering Puzzle Won");
  PutWorkingHudAway();
  SaveFlowState();
  // A placement made while the engine stops can still win: the win is saved above, the rest is dropped.
  if (stopping_) return;
  DisplayWinScreenOnPuzzleWon();
}

bool PuzzleEngine::WinScreenOpensOn(int triggerPoint) const {
  const WinScreenConfig& config = CurrentPuzzle()->winScreenConfig;
  const bool suppressed = _gameConfig && _gameConfig->puzzleConfigs.suppressWinScreen;
  return config.showWinScreen && !suppressed && static_cast<int>(config.triggerPoint) == triggerPoint;
}

void PuzzleEngine::DisplayWinScreenOnPuzzleWon() {
  if (WinScreenOpensOn(static_cast<int>(WinScreenTriggerPoint::OnPuzzleWon))) {
    if (AsyncManager* host = AsyncManager::Instance()) host->StartCoroutine(DisplayWinScreen(WinScreenDelaySeconds, weak_from_this()));
    return;
  }
  const PuzzleCameraSettings* settings = CameraSettings();
  const float duration = settings ? settings->puzzleWorkingZoomDuration : 0;
  const Puzzle::CameraSettings* won = settings ? &settings->overrideOnPuzzleWon : nullptr;
  if (CurrentPuzzle()->winScreenConfig.runCameraResetConcurrently) {
    SetUpCamera(duration, won, nullptr);
    ExecuteFlow(FlowCommand::Continue);
  } else {
    SetUpCamera(duration, won, [this] { ExecuteFlow(FlowCommand::Continue); });
  }
}

Host::Routine PuzzleEngine::DisplayWinScreen(float delayDuration, std::weak_ptr<IEngine> weak) {
  // Mended: the delay ran on while the settings panel was up, and the win screen opened under it. Only
  // unpaused time counts, and the screen waits for the panel to close.
  float waited = 0;
  while (waited < delayDuration || paused_) {
    const auto frame = Host::Wait::NextFrame();
    co_yield frame;
    if (weak.expired() || stopping_) co_return;
    if (!paused_) waited += Host::Time::deltaTime();
  }
  const PuzzleCameraSettings* settings = CameraSettings();
  SetUpCamera(settings ? settings->puzzleWorkingZoomDuration : 0, settings ? &settings->overrideOnPuzzleWon : nullptr, nullptr);
  if (Bus::IsCommandRegistered<IOpenWinScreen>()) {
    Bus::Command<IOpenWinScreen>();
  } else {
    // No win screen is built into the scene: nothing would ever close it, so the flow goes on.
    Host::Log::Warning("No win screen to open; the puzzle goes on without it.");
    ExecuteFlow(FlowCommand::Continue);
  }
}

void PuzzleEngine::StartPostPuzzleDialogue() {
  CommandIfHeard<UI::IShowSettingsButton>();
  const PuzzleStoryElement* puzzle = CurrentPuzzle();
  if (puzzle->postDialogue.empty()) {
    ExecuteFlow(FlowCommand::Continue);
    return;
  }
  Host::Log::Info("Starting Post-Puzzle Dialogue");
  const PuzzleCameraSettings* settings = CameraSettings();
  const float duration = settings ? settings->preDialogueZoomDuration : 0;
  auto start = [this] {
    SaveFlowState();
    StartDialogue(CurrentPuzzle()->postDialogue);
  };
  if (puzzle->winScreenConfig.runCameraResetConcurrently) {
    SetUpCamera(duration, nullptr, nullptr);
    start();
  } else {
    SetUpCamera(duration, nullptr, start);
  }
}

void PuzzleEngine::StartPostWinScreen() {
  Host::Log::Info("Entering Post Win Screen");
  if (WinScreenOpensOn(static_cast<int>(WinScreenTriggerPoint::AfterPostDialogue)) && Bus::IsCommandRegistered<IOpenWinScreen>()) {
    Bus::Command<IOpenWinScreen>();
    return;
  }
  ExecuteFlow(FlowCommand::Continue);
}

// --- Entry work on resume.

void PuzzleEngine::StartPrePuzzleDialogueFromSave() {
  Host::Log::Info("Entering Pre-Puzzle Dialogue Flow From Save");
  if (CurrentPuzzle()->preDialogue.empty()) {
    ExecuteFlow(FlowCommand::Continue);
    return;
  }
  Host::Log::Info("Starting Pre-Puzzle Dialogue");
  const PuzzleCameraSettings* settings = CameraSettings();
  SetUpCamera(settings ? settings->preDialogueZoomDuration : 0, nullptr, [this] { StartDialogue(CurrentPuzzle()->preDialogue); });
}

void PuzzleEngine::StartPuzzleWorkingFromSave() {
  Host::Log::Info("Entering Puzzle Working From Save");
  const PuzzleCameraSettings* settings = CameraSettings();
  SetUpCamera(settings ? settings->puzzleWorkingZoomDuration : 0, nullptr, [this] {
    _timeSinceLastSave = Host::Time::time();
    ShowWorkingHud();
    PassBoardlessWorkingPhase();
    JudgeResumedBoard();
  });
}

void PuzzleEngine::JudgeResumedBoard() {
  // Mended: the winning move is saved before the win is, so a game closed in between resumed with a
  // solved board that nothing judged until a piece moved. The board is judged as it resumes.
  if (CurrentFlowState() != FlowState::PuzzleWorking || !_isoPuzzleEngine) return;
  if (Logic::Iso::Puzzle::PlayableIsoPuzzleController* board = _isoPuzzleEngine->PuzzleController()) board->CheckSolution();
}

void PuzzleEngine::PuzzleWonFromSave() {
  Host::Log::Info("Entering Puzzle Won From Save");
  // Mended: the resumed win kept the board draggable and the working buttons up under the win screen.
  PutWorkingHudAway();
  DisplayWinScreenOnPuzzleWon();
}

void PuzzleEngine::StartPostPuzzleDialogueFromSave() {
  Host::Log::Info("Starting Post-Puzzle Dialogue Flow From Save");
  PutWorkingHudAway();
  if (CurrentPuzzle()->postDialogue.empty()) {
    ExecuteFlow(FlowCommand::Continue);
    return;
  }
  Host::Log::Info("Starting Post-Puzzle Dialogue");
  const PuzzleCameraSettings* settings = CameraSettings();
  SetUpCamera(settings ? settings->preDialogueZoomDuration : 0, nullptr, [this] { StartDialogue(CurrentPuzzle()->postDialogue); });
}

}  // namespace Velmora::Puzzle

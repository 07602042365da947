// The primary engine of one story puzzle: starts the board engine for the puzzle's asset (with the
// saved placement), drives the puzzle's flow from its conversations through the win to the next story
// element, keeps the puzzle's record in the active save up to date, and answers questions about
// pieces (the level script first, the board's own data otherwise). Broadcasts its life cycle as
// Broadcast<PuzzleEngine, GameState>.
//
// Bus, from InitGame until StopGame: Request<ICurrentPuzzle, PuzzleStoryElement*>,
// Request<ICurrentPuzzle, StoryPuzzleState*>, the listeners of IDialogueEnded(string), IPuzzleSolved,
// IWinScreenClosed, IResetPuzzle and IPerformedPlayerAction(action, piece), and the command
// IUpdateAndSavePuzzlePieceStates. From the start until the stop: Request<LoadingSceneData>.
//
// Work deferred past a frame (zooms, the win screen's delay, pause, resume, the soft transition) runs
// on the async host and does nothing once the engine has begun to stop.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "board/play/PlayerAction.h"
#include "framework/PrimaryEngine.h"
#include "host/objects/Handle.h"
#include "persistence/FlowState.h"
#include "puzzle/FlowCommand.h"
#include "puzzle/NonPersistentSolutionStats.h"
#include "puzzle/PuzzleFlowMachine.h"
#include "puzzle/PuzzleEngineSpecs.h"

namespace Velmora {
struct PlayerSettings;
struct StoryPuzzleState;
}  // namespace Velmora

namespace Velmora::UI {
class PrequelGameConfig;
}

namespace Velmora::Story {
class StoryElement;
}

namespace Velmora::Logic::Iso {
class IsoPolyomino;
class PuzzleCameraController;
}  // namespace Velmora::Logic::Iso

namespace Velmora::Logic::Iso::Puzzle {
class IsoPuzzleSecondaryEngine;
struct PieceState;
}  // namespace Velmora::Logic::Iso::Puzzle

namespace Velmora::Puzzle {

class ICustomPuzzleController;
class PuzzleCameraSettings;
struct CameraSettings;

class PuzzleEngine : public PrimaryEngine<PuzzleEngine> {
 public:
  using IsoPolyomino = Logic::Iso::IsoPolyomino;
  using PieceState = Logic::Iso::Puzzle::PieceState;
  using PlayerAction = Velmora::PlayerAction;

  // The saved flow state to the command that resumes it: Initial -> Continue, n -> FromSave n.
  static const std::map<FlowState, FlowCommand> _savedFlowStateToCommand;

  explicit PuzzleEngine(std::shared_ptr<PuzzleEngineSpecs> specs);
  ~PuzzleEngine() override;

  Host::Routine StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) override;
  Host::Routine StopEngine() override;
  void PauseGame() override;
  void ResumeGame() override;

  // Queries.
  const PuzzleStoryElement* CurrentPuzzle() const { return _specs ? _specs->Puzzle.get() : nullptr; }
  const std::shared_ptr<PuzzleEngineSpecs>& Specs() const { return _specs; }
  // The record of the active save; never none while a save system runs.
  StoryPuzzleState* CurrentPuzzleState() const;
  PlayerSettings* GetPlayerSettings() const;
  // The registered level script, else the shared dummy.
  ICustomPuzzleController* CustomPuzzleController() const;
  PuzzleCameraSettings* CameraSettings() const;
  Logic::Iso::PuzzleCameraController* CameraController() const;
  FlowState CurrentFlowState() const { return puzzleFlowSM ? puzzleFlowSM->CurrentState() : FlowState::Initial; }
  bool IsStopping() const { return stopping_; }
  bool IsPaused() const { return paused_; }
  // Whether a solved board wins now: only in the working phase (also while stopping, so a last
  // placement's win is saved). A stray solve moves neither the flow nor the level script.
  bool AcceptsSolve() const;
  Logic::Iso::Puzzle::IsoPuzzleSecondaryEngine* BoardEngine() const { return _isoPuzzleEngine.get(); }

  // Called by the storyline: moves this engine on to the next puzzle of the same scene.
  void SoftTransitionTo(std::shared_ptr<const PuzzleStoryElement> puzzle);
  void UpdateAudioMute();

  // The flow.
  void ContinuePuzzleFlow();
  void OnDialogueEnded(std::string dialogueName);
  void ResetAndReloadPuzzle();
  void ReturnToMainMenu();
  void ResetCameraToPuzzleWorking(std::function<void()> onFinished);

  // Progress and statistics.
  void InitializePuzzlePieceStates();
  PieceState CreatePuzzlePieceState(IsoPolyomino* piece) const;
  void CopyToState(PieceState& state, IsoPolyomino* piece) const;
  void UpdatePuzzlePieceStates();
  void UpdateAndSavePuzzlePieceStates();
  bool HasPositionChanged(IsoPolyomino* piece) const;
  bool HasRotationChanged(IsoPolyomino* piece) const;
  bool HasStateChanged(IsoPolyomino* piece) const;
  void OnPlayerPerformedAction(PlayerAction action, IsoPolyomino* piece);
  void SaveFlowState();
  void SaveCurrentState();
  // While the working phase runs on a board: every piece into the record, and the save written. Run
  // at every way out (the engine's stop, the game's quit), so the board comes back as it was left.
  void SaveBoardBeingWorkedOn();
  // A hint bought with tokens: the supply is unlimited, so nothing is deducted; the unchanged token
  // count is reported and the purchase saved.
  void SaveHintPurchase(int cost);
  bool PieceIsCorrect(IsoPolyomino* piece);
  bool PieceIsRelevant(IsoPolyomino* piece);
  std::vector<IsoPolyomino*> GetExtraneousPuzzlePieces();
  NonPersistentSolutionStats GetPuzzleSolutionStats();
  void AutoSolve();
  void DrawDebugGUI();

  // When true, entering the working phase does not show the hints and instructions buttons.
  bool SuppressNormalUIShow = false;

  // What the engine asks of areas above it, bound by them: the storyline manager moves the story past
  // a finished puzzle; the developer tools place every piece correctly.
  struct Hooks {
    std::function<void()> advanceStory;
    std::function<void()> autoSolveBoard;
    // The storyline's current element (a scene with several puzzles picks its part by it).
    std::function<const Story::StoryElement*()> currentStoryElement;
  };
  static Hooks& Bindings();

  // Registers the builder for engine type PrequelPuzzle with the engine factory (done once at load time).
  static bool RegisterWithFactory();

 protected:
  void InitGame() override;
  void StartGame() override;
  void StopGame() override;

 private:
  // Flow machine and entry work (PuzzleFlow.cpp).
  void InitializeFlowStateMachine();
  void ExecuteFlow(FlowCommand command);
  void StartPrePuzzleDialogue();
  void StartPuzzleWorking();
  void PuzzleWon();
  void StartPostPuzzleDialogue();
  void StartPostWinScreen();
  void UnlockAchievements();
  void ContinueStory();
  void StartPrePuzzleDialogueFromSave();
  void StartPuzzleWorkingFromSave();
  void PuzzleWonFromSave();
  void StartPostPuzzleDialogueFromSave();
  void ContinueStoryFromSave();
  void PassBoardlessWorkingPhase();
  void JudgeResumedBoard();
  // The working phase's buttons up (the hints and instructions buttons unless suppressed, the reset
  // button), and all of it put away again, piece touch and the selection included, once it is over.
  void ShowWorkingHud();
  void PutWorkingHudAway();
  void DisplayWinScreenOnPuzzleWon();
  Host::Routine DisplayWinScreen(float delayDuration, std::weak_ptr<IEngine> weak);
  void ProgressPastPuzzle();
  void TrackPostDialogueEnded();
  void StartDialogue(const std::string& conversationName);
  bool DialoguesEnabled() const;
  void SetUpCamera(float duration, const Puzzle::CameraSettings* overrideSettings, std::function<void()> callback);
  // The action, bound so that it does nothing once the engine is gone or stopping.
  std::function<void()> WhileRunning(std::function<void()> action);
  bool WinScreenOpensOn(int triggerPoint) const;

  // Life cycle (PuzzleEngine.cpp).
  void RegisterBusKeys();
  void DeregisterBusKeys();
  void ApplyRainSetting();
  Host::Routine PauseGameAsync(std::weak_ptr<IEngine> weak);
  Host::Routine ResumeGameAsync(std::weak_ptr<IEngine> weak);
  Host::Routine _SoftTransitionTo(std::shared_ptr<const PuzzleStoryElement> puzzle, std::weak_ptr<IEngine> weak);
  void StartOnAsyncHost(Host::Routine routine);
  const UI::PrequelGameConfig* GameConfig() const { return _gameConfig; }
  std::vector<IsoPolyomino*> BoardPieces() const;
  const PieceState* SavedStateOf(const IsoPolyomino* piece) const;

  // Bus entry points.
  PuzzleStoryElement* CurrentPuzzleRequest() const { return const_cast<PuzzleStoryElement*>(CurrentPuzzle()); }
  StoryPuzzleState* CurrentPuzzleStateRequest() const { return CurrentPuzzleState(); }
  void OnPuzzleSolved();
  void OnWinScreenClosed();
  void OnResetPuzzle();
  void OnUpdateAndSave() { UpdateAndSavePuzzlePieceStates(); }
  const Transition::LoadingSceneData* LoadingSceneDataRequest() const { return LoadingSceneData().get(); }

  std::shared_ptr<PuzzleEngineSpecs> _specs;
  std::shared_ptr<IEngine> _dialogueEngine;
  std::shared_ptr<Logic::Iso::Puzzle::IsoPuzzleSecondaryEngine> _isoPuzzleEngine;
  std::shared_ptr<IEngine> _settingsEngine;
  Host::Handle<IsoPolyomino> _piecePlacedAndSelected;
  std::shared_ptr<const Transition::LoadingSceneData> _transitionToMenuData;
  float _timeSinceLastSave = 0;
  FlowCommand _initialCommand = FlowCommand::Continue;
  const UI::PrequelGameConfig* _gameConfig = nullptr;
  std::unique_ptr<PuzzleFlowMachine> puzzleFlowSM;

  bool busRegistered_ = false;
  bool servesLoadingData_ = false;
  bool stopping_ = false;
  // Reset reloads the puzzle from an emptied record: the stop on the way must not save the board again.
  bool resetting_ = false;
  bool paused_ = false;  // from a pause until its resume has finished
  bool warnedNoCameraSettings_ = false;
};

}  // namespace Velmora::Puzzle

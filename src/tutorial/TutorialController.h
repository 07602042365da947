// The tutorial scene's level script: chapter 1's two puzzles taught by two conversations. Part 1 puts
// named pieces on named cells (PuzzleSolveCriteria); part 2 marks the ant mounds of the active set as
// tasty or nasty. The controller sets each part up and starts its conversation (or resumes it at the
// saved entry), relays board, HUD and hint events to the conversation as sequencer messages and Lua
// variables (TutorialControllerRelay.cpp), publishes the conversations' custom actions and staging
// commands (TutorialControllerActions.cpp), judges pieces and marks, and reports each part solved.
//
// Bus, from wake to destruction: the listeners of IInitializeCustomPuzzleController,
// IStartCustomPuzzleController, ISaveCustomPuzzleData and ICompletedSoftTransition, the request
// ICustomPuzzleController and the 25 custom actions. From the set-up to destruction: the relay's
// listeners, IFlaggedAntIcon, IDialogueEnded, IButterflyPointsChanged, the six staging commands and
// the Lua function "PieceIsCorrect" (removed again when the controller goes).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/scenes/ComponentRegistry.h"
#include "persistence/FlowState.h"
#include "puzzle/ICustomPuzzleController.h"
#include "puzzle/ISoftTransitionHandler.h"
#include "puzzle/PuzzleEngineSpecs.h"
#include "sequencer/CustomActionParam.h"
#include "tutorial/PieceSolveCriteria.h"

namespace Host {
class DialogueUI;
class GameObject;
}  // namespace Host

namespace Velmora {
class DurationTracker;
struct StoryPuzzleState;
struct TutorialState;
}  // namespace Velmora

namespace Velmora::Logic::Iso {
class FloorGrid;
class IsoPolyomino;
enum class IISoGridAction;
}  // namespace Velmora::Logic::Iso

namespace Velmora::Puzzle::Hints {
class HintIndicator;
}

namespace Velmora::Puzzle {
class PuzzleStoryElement;
}

namespace Velmora::Tutorial {

class AntIconSet;
class EmbeddedTutorialController;
class TutorialActor;
class TutorialAntIcon;

class TutorialController : public Host::Component,
                           public Puzzle::ICustomPuzzleController,
                           public Puzzle::ISoftTransitionHandler {
 public:
  using IsoPolyomino = Logic::Iso::IsoPolyomino;
  using Params = std::vector<Custom::DialogueSystem::CustomActionParam*>;

  // The hint-button reminder: first after InitialDuration, then every SubsequentDuration (seconds).
  static constexpr float InitialDuration = 300;
  static constexpr float SubsequentDuration = 60;

  // Authored.
  Host::Handle<Host::GameObject> nalwehBack;   // nothing reads it
  Host::Handle<Host::GameObject> torvesaBack;  // nothing reads it
  Host::Handle<Host::DialogueUI> standardDialogueUI;
  std::string puzzlePart1;  // resource path of part 1's story element
  std::string puzzlePart2;  // resource path of part 2's story element
  PuzzleSolveCriteria puzzle1_1PrimarySolution;
  PuzzleSolveCriteria puzzle1_1AlternateSolution;
  int puzzle1_2PrimaryAntIconPuzzleSetId = 0;
  int puzzle1_2AlternateAntIconPuzzleSetId = 0;

  static void Describe(Host::ComponentSchema<TutorialController>& s);

  void Awake() override;
  void OnDestroy() override;

  // The level-script contract.
  Puzzle::ISoftTransitionHandler* SoftTranstionHandler() override { return this; }
  Puzzle::PuzzleCameraSettings* CameraSettings() override;
  bool PieceIsCorrect(IsoPolyomino* piece, bool& handled) override;
  bool PieceIsRelevant(IsoPolyomino* piece, bool& handled) override;
  Puzzle::NonPersistentSolutionStats GetPuzzleSolutionStats(bool& handled) override;
  std::vector<Puzzle::CustomEnvironmentHintTarget*> GetCustomEnvironmentHintTargets() override;
  void InitializeEnvironmentHint(Puzzle::EnvironmentHintIndicator* indicator, Puzzle::CustomEnvironmentHintTarget* target) override;
  void AutoSolve(bool& handled) override;
  bool TryDeselectSelection() override;
  Host::Routine PerformSoftTransition(const Logic::Iso::Puzzle::PuzzleAsset* puzzleAsset) override;

  // Derived values, read at each use.
  bool InPart1() const;
  bool InPart2() const;
  bool UseAltSolutions() const;
  const PuzzleSolveCriteria& ActiveSolution() const;
  Logic::Iso::FloorGrid* FloorGrid();
  // Made with its start values when the record has none.
  TutorialState* CurrentTutorialState() const;
  StoryPuzzleState* CurrentStoryPuzzleState() const;
  AntIconSet* ActiveAntIconSet() const;
  TutorialActor* NalwehActor() const;
  TutorialActor* TorvesaActor() const;
  bool HintsUsedInPart1() const { return _hintsUsedInPart1; }

  // Public operations the scene or dialogue data may call by name.
  void MarkPlayerMadeMistake();
  void ClearNotificationCounts();
  void CorrectlyPlacePart1Pieces();
  void CorrectlyFlagAntIcons();
  void UnlockColumnHint(int columnId);

  // The part-1 judgement by piece name (also Lua's "PieceIsCorrect").
  bool PieceIsCorrect(const std::string& nameId);

  // Bus entry points (public so tests can drive a part without the whole engine).
  void OnInitializeTutorialController(Puzzle::PuzzleLoadMode loadMode, FlowState flowState);
  void OnStartTutorialController(Puzzle::PuzzleLoadMode loadMode, FlowState flowState);
  void OnCompletedSoftTransition();
  void OnFlaggedAntIcon(TutorialAntIcon* icon);
  void OnDialogueEnded(std::string title);
  void OnButterflyPointsSpent(int total);

  // The relay (TutorialControllerRelay.cpp).
  void OnGridAction(IsoPolyomino* piece, Logic::Iso::IISoGridAction action);
  void OnPieceDragged(IsoPolyomino* piece);
  void OnPieceDragEnded(IsoPolyomino* piece);
  void OnSetStableFailed(IsoPolyomino* piece);
  void OnActiveObjectChanged(IsoPolyomino* piece);
  void OnActiveClueChanged(int clueId);
  void OnHintModeEnabled(bool enabled);
  void OnHintIndicatorClicked(Puzzle::Hints::HintIndicator* indicator);
  void CheckForObscuredPieces();

  // The staging commands (TutorialControllerActions.cpp).
  void OnEnableActorTap(std::string actorName, bool enable);
  void OnHighlightRows(std::optional<std::vector<int>> rowIndices, float duration);
  void OnHighlightColumns(std::optional<std::vector<int>> colIndices, float duration);
  void OnCancelHighlight();
  void OnSetResumeFromSaveNode(int dialogueEntryId);
  // The section outlined now; empty between sections.
  const std::vector<Host::GridPoint2>& ActivelyHighlightedSection() const { return _activelyHighlightedSection; }
  int RunningHintButtonTimers() const;
  int RunningActorHelpTimers() const;

  // The 25 custom actions, by their data names in TutorialControllerActions.cpp.
  void HighlightAntIconTiles(const Params&);
  void UnhighlightAntIconTiles(const Params&);
  void ShowHintsButton(const Params& p);
  void DisableNonGrasslandHints(const Params&);
  void ReenableHints(const Params&);
  void FadeLandmarks(const Params&);
  void ShowHintPurchaseCancelButton(const Params& p);
  void TriggerActorHelp(const Params& p);
  void CancelActorHelp(const Params&);
  void StartActorHelpTimer(const Params& p);
  void RevealCompass(const Params&);
  void InstantlyRevealCompass(const Params&);
  void HideCompass(const Params& p);
  void ShowInstructionsButton(const Params& p);
  void HideHintMenu(const Params&);
  void StartupHintButtonAnimTimer(const Params&);
  void CancelHintButtonAnimTimer(const Params&);
  void FadeInAntIcons(const Params&);
  void HighlightAntIcons(const Params&);
  void UnhighlightAntIcons(const Params&);
  void SelectCellTastyExample(const Params& p);
  void SelectCellNastyExample(const Params&);
  void StopSelectCellExample(const Params&);
  void ResetCamera(const Params&);
  void CompleteEndOfPuzzle1_1(const Params&);

 private:
  void RegisterCustomActions();
  void DeregisterCustomActions();
  // Set-up and the parts.
  void InitializeCommonState();
  void InitializePart2Normally();
  void InitializePart2PuzzleWorking(TutorialState& state);
  void ConstructAntIconStates(TutorialState& state);
  void InitializeAntIcons(TutorialState& state);
  void BeginTutorialPart1();
  void BeginTutorialPart2();
  void StartConversationAt(const std::string& title, int entryId);
  // The part's conversation from the entry the save names; from its start when the conversation
  // has no such entry (a save from another build of the dialogue, or a damaged one).
  void ResumeConversationAt(const std::string& title, int savedEntryId);
  void PerformDelayedAction(float seconds, std::function<void()> action);
  Host::Routine DelayedAction(float seconds, std::function<void()> action);
  void ReportNotInEitherPart() const;
  void EndTutorialPart1IfAllCorrectlyPlaced();
  Host::Routine EndTutorialPart1();
  Host::Routine EndTutorialPart2();
  void CheckAllAntIconsCorrect();
  bool AllAntIconsCorrect() const;
  // Bounded: at most four turns and width + height steps; stops when the grid refuses a move.
  void PlacePieceCorrectly(IsoPolyomino* piece);
  void SaveActiveSlot();
  void RegisterSetUpListeners();
  void DeregisterSetUpListeners();
  float WorkingZoomDuration() const;

  // The relay's helpers.
  std::string Judgement(const std::string& nameId) { return PieceIsCorrect(nameId) ? "Correct" : "Incorrect"; }
  Host::Routine ReportSetStableFailedAtEndOfFrame();
  IsoPolyomino* FindOverlappingPiece(int x, int y);

  void CancelHintButtonTimers();
  void CancelActorHelpTimers();
  void CancelActorHelpNow();
  Host::Routine HighlightGridSectionsSequentially(std::vector<int> sections, bool rows, float duration);
  Host::Routine ActorHelpTimer(float duration, std::string messageOnTap, std::string actorName);
  Host::Routine HintButtonTimer();
  void FadeFirstPieces(float alpha, float duration);

  const Puzzle::PuzzleStoryElement* Part(int part) const;
  mutable std::shared_ptr<const Puzzle::PuzzleStoryElement> part1_;
  mutable std::shared_ptr<const Puzzle::PuzzleStoryElement> part2_;
  Host::Handle<TutorialActor> nalwehActor;
  Host::Handle<TutorialActor> torvesaActor;
  std::shared_ptr<DurationTracker> _part2DurationTracker;
  Host::Handle<AntIconSet> _activeAntIconSet;
  Host::Handle<EmbeddedTutorialController> _embeddedTutorialController;
  Host::Handle<Logic::Iso::FloorGrid> _floorGrid;
  bool _hintsUsedInPart1 = false;
  bool _madeMistakeInPart1 = false;  // carried into part 2's record, as the hints are
  std::string conversationName_, part2ConversationName_;
  int initialDialogueEntryId_ = -1, part2InitialDialogueEntryId_ = -1;

  // The relay's state (nothing saved).
  int _placeHomeAttemptCount = 0;
  int _placeGrasslandAttemptCount = 0;
  bool _checkForObscuredPieces = true;
  bool _checkForRemovedPieces = true;
  Host::Handle<IsoPolyomino> _possibleSetStableFailedPiece;

  // The staging routines. Mended: every running routine of a kind is kept, so a cancel stops them all.
  std::vector<Host::RoutineHandle> highlightRoutines_;
  std::vector<Host::GridPoint2> _activelyHighlightedSection;
  std::vector<Host::RoutineHandle> actorHelpTimers_;
  std::vector<Host::RoutineHandle> hintButtonTimers_;
  Host::RoutineHandle endPart1Routine_;

  bool registered_ = false;
  bool setUpRegistered_ = false;
  bool actionsRegistered_ = false;
};

}  // namespace Velmora::Tutorial

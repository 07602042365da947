// The tutorial scene's level script: chapter 1's two puzzles taught by two conversations. Part 1 puts
// named pieces on named cells (PuzzleSolveCriteria); part 2 marks the ant mounds of the active set as
// tasty or nasty. The controller answers the puzzle flow and the hint mode, sets each part up and
// starts its conversation (or resumes it at the saved entry), and hands part 1 over to part 2 in the
// same scene. Its jobs sit beside it, one file each: the part-1 judgement (TutorialPart1Judge), the
// part-2 marks (TutorialMounds), the relay of board, HUD and hint events to the conversations
// (TutorialRelay) and the conversations' custom actions and staging commands (TutorialStaging).
//
// Bus, from wake to destruction: the listeners of IInitializeCustomPuzzleController,
// IStartCustomPuzzleController and ICompletedSoftTransition, the request ICustomPuzzleController and
// the 25 custom actions. From the set-up to destruction: the jobs' listeners and commands and the Lua
// function "PieceIsCorrect" (removed again when the controller goes).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/scenes/ComponentRegistry.h"
#include "persistence/FlowState.h"
#include "puzzle/ICustomPuzzleController.h"
#include "puzzle/ISoftTransitionHandler.h"
#include "puzzle/PuzzleEngineSpecs.h"
#include "tutorial/PieceSolveCriteria.h"

namespace Host {
class DialogueUI;
class GameObject;
}  // namespace Host

namespace Velmora {
struct StoryPuzzleState;
struct TutorialState;
}  // namespace Velmora

namespace Velmora::Logic::Iso {
class FloorGrid;
class IsoPolyomino;
}  // namespace Velmora::Logic::Iso

namespace Velmora::Puzzle {
class PuzzleStoryElement;
}

namespace Velmora::Tutorial {

class AntIconSet;
class EmbeddedTutorialController;
class TutorialActor;
class TutorialMounds;
class TutorialPart1Judge;
class TutorialRelay;
class TutorialStaging;

class TutorialController : public Host::Component,
                           public Puzzle::ICustomPuzzleController,
                           public Puzzle::ISoftTransitionHandler {
 public:
  using IsoPolyomino = Logic::Iso::IsoPolyomino;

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

  TutorialController();
  ~TutorialController() override;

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
  EmbeddedTutorialController* Embedded() const;
  const std::string& Part2ConversationName() const { return part2ConversationName_; }
  bool HintsUsedInPart1() const;

  // The jobs.
  TutorialPart1Judge& Part1() const { return *part1_; }
  TutorialMounds& Mounds() const { return *mounds_; }
  TutorialRelay& Relay() const { return *relay_; }
  TutorialStaging& Staging() const { return *staging_; }

  // Public operations the scene or dialogue data may call by name.
  void MarkPlayerMadeMistake();
  void ClearNotificationCounts();
  void CorrectlyPlacePart1Pieces();
  void CorrectlyFlagAntIcons();

  // The part-1 judgement by piece name (also Lua's "PieceIsCorrect").
  bool PieceIsCorrect(const std::string& nameId) const;

  // Bus entry points (public so tests can drive a part without the whole engine).
  void OnInitializeTutorialController(Puzzle::PuzzleLoadMode loadMode, FlowState flowState);
  void OnStartTutorialController(Puzzle::PuzzleLoadMode loadMode, FlowState flowState);
  void OnCompletedSoftTransition();

 private:
  void InitializeCommonState();
  void InitializePart2Normally();
  void InitializePart2PuzzleWorking(TutorialState& state);
  void LeaveLandmarksAlone();
  void BeginTutorialPart1();
  void BeginTutorialPart2();
  void StartConversationAt(const std::string& title, int entryId);
  // The part's conversation from the entry the save names, the lines before it caught up first; from
  // its start when the conversation has no such entry (a save from another build of the dialogue, or
  // a damaged one).
  void ResumeConversationAt(const std::string& title, int savedEntryId);
  void CatchUpLinesBefore(const std::string& title, int entryId);
  void PerformDelayedAction(float seconds, std::function<void()> action);
  Host::Routine DelayedAction(float seconds, std::function<void()> action);
  void ReportNotInEitherPart() const;
  void RegisterSetUpListeners();
  void DeregisterSetUpListeners();
  float WorkingZoomDuration() const;
  const Puzzle::PuzzleStoryElement* Part(int part) const;

  mutable std::shared_ptr<const Puzzle::PuzzleStoryElement> part1Element_;
  mutable std::shared_ptr<const Puzzle::PuzzleStoryElement> part2Element_;
  Host::Handle<TutorialActor> nalwehActor;
  Host::Handle<TutorialActor> torvesaActor;
  Host::Handle<AntIconSet> _activeAntIconSet;
  Host::Handle<EmbeddedTutorialController> _embeddedTutorialController;
  Host::Handle<Logic::Iso::FloorGrid> _floorGrid;
  std::string conversationName_, part2ConversationName_;
  int initialDialogueEntryId_ = -1, part2InitialDialogueEntryId_ = -1;

  std::unique_ptr<TutorialPart1Judge> part1_;
  std::unique_ptr<TutorialMounds> mounds_;
  std::unique_ptr<TutorialRelay> relay_;
  std::unique_ptr<TutorialStaging> staging_;

  bool registered_ = false;
  bool setUpRegistered_ = false;
};

}  // namespace Velmora::Tutorial

// The script of puzzle 5-2, the guard deduction, as the second sub-puzzle of the chapter-5 scene.
// No pieces: the player taps a guard flag, picks guard, clear or remove on the flag callout, and
// wins when every flag of the playing solution set carries the right mark. Guard numbers count the
// guards in the 3x3 block around them; tapping one colours that block by the marks in it.
//
// The playing set is the alternate one while the configuration enables alternate solutions, else
// the primary one; the other is hidden. Each mark change that differs from the saved mark is saved
// (puzzle5_2State.guardFlagStates, one entry per flag in the set's order) and counted in the stats,
// through the puzzle engine, which keeps the play time.
//
// Mended, against the design this follows:
// - a flag with no saved entry (a save written while the other set was playing) gets an entry
//   appended, and its change is counted and saved, where the lookup found nothing and crashed;
// - a playing set without flags would count as solved at once; it logs an error and never wins;
// - a saved mark outside the enumeration is read as Neutral with an error (by the save reader).
//
// Registered between InitializeScene and Disable: ISelectGuardFlag, ISelectGuardNumber,
// IDeselectGuardFlag, IDeselectGuardNumber, the IGuardFlagSet listener and the custom actions
// "fade-in-numbers", "flash-gn-and-border", "stop-flash-gn-and-border", "select-cell-guard-example",
// "select-cell-clear-example" and "stop-select-cell-example".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/math/Color.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/routines/YieldInstruction.h"
#include "input/GestureHandler2D.h"
#include "input/HGesture.h"
#include "input/SingleTapGestureRecognizer.h"
#include "host/tween/Tweener.h"
#include "persistence/GuardFlagState.h"
#include "puzzle/SubCustomPuzzleController.h"
#include "puzzle/levels/GuardFlag.h"
#include "puzzle/levels/GuardNumber.h"

namespace Host {
class Sprite;
class Text;
}  // namespace Host

namespace Velmora {
struct StoryPuzzleState;
}

namespace Velmora::Custom::DialogueSystem {
struct CustomActionParam;
}

namespace Velmora::Dialogue {
class PuzzleActor;
}

namespace Velmora::Logic::Iso {
class FloorGrid;
}

namespace Velmora::Puzzle::Hints {
class GuardNumberHintTarget;
}

namespace Velmora::Puzzle {

class GuardFlag;
class GuardFlagCalloutController;
class GuardFlagSet;
class GuardNumber;
class IGuardNumberCanvas;

class Puzzle5_2Controller : public SubCustomPuzzleController {
 public:
  using ActionParams = std::vector<Custom::DialogueSystem::CustomActionParam*>;

  static void Describe(Host::ComponentSchema<Puzzle5_2Controller>& s);

  static constexpr float WinTestDelayAfterWorking = 0.5f;  // seconds
  static constexpr float SolvedDelay = 1.0f;
  static constexpr Host::Color NoHighlight{0, 0, 0, 0};
  static constexpr Host::Color ExampleColor{1, 1, 0, 0.5f};

  Host::Color nonSelectedGuardNumberColor{0, 0, 0, 0};
  Host::Color selectedGuardNumberColor{1, 1, 0, 0.5f};
  Host::Color selectedGuardFlagColor{1, 1, 0, 0.5f};
  Host::Color noGuardColor{1, 1, 1, 0.5f};
  Host::Color guardColor{0, 0, 0, 0.5f};
  Host::Color nonHiglightedColor{0, 0, 0, 0};
  Host::Handle<Logic::Iso::FloorGrid> floorGrid;
  Host::Handle<Host::GameObject> guardNumberCanvas;  // the object of the canvas's component
  Host::Handle<Dialogue::PuzzleActor> nalwehActor;
  std::string hintConversationName;
  Host::Handle<GuardFlagSet> primaryGuardFlagSet;
  Host::Handle<GuardFlagSet> alternateGuardFlagSet;
  std::vector<Host::Handle<Host::Sprite>> landmarkSprites;

  // The set being played, by the configuration asked now.
  GuardFlagSet* PlayingSet() const;
  GuardFlag* SelectedFlag() const { return selectedFlag_.Get(); }
  GuardNumber* SelectedNumber() const { return selectedNumber_.Get(); }
  // The flag on a board cell; none off the board or on an empty cell.
  GuardFlag* FlagAt(int x, int y) const;
  // The cells of the number's 3x3 block that lie on the board, row by row (y, then x, rising).
  std::vector<Host::GridPoint2> Area(Host::GridPoint2 cell) const;
  IGuardNumberCanvas* Canvas() const;

  void InitializeScene() override;
  void Disable() override;
  void InitializeCommonPuzzleState() override;
  void InitializePuzzleNormally() override;
  void InitializePuzzleWorking() override;
  void InitializePostPuzzleDialogue() override;
  void StartPuzzleWorking() override;
  void PrepareForPuzzleWorkingPhase() override;
  void OnPuzzleSolved() override;
  NonPersistentSolutionStats GetPuzzleSolutionStats(bool& handled) override;
  void AutoSolve(bool& handled) override;
  bool TryDeselectSelection() override;
  // One hint target per guard number of the playing set (off the board too), made at set-up; a
  // marker wired to one opens the hint window when clicked.
  std::vector<CustomEnvironmentHintTarget*> GetCustomEnvironmentHintTargets() override;
  void InitializeEnvironmentHint(EnvironmentHintIndicator* hintIndicator, CustomEnvironmentHintTarget* target) override;

  void SelectGuardFlag(GuardFlag* flag);
  void DeselectGuardFlag();
  void SelectGuardNumber(GuardNumber* number);
  void DeselectGuardNumber();

  // The custom actions.
  void FadeInNumbers(const ActionParams& params);
  void FlashGuardNumberAndBorder(const ActionParams& params);
  void StopFlashGuardNumberAndBorder(const ActionParams& params);
  void SelectCellGuardExample(const ActionParams& params);
  void SelectCellClearExample(const ActionParams& params);
  void StopSelectCellExample(const ActionParams& params);

  void OnDestroy() override;

 private:
  bool OnBoard(Host::GridPoint2 cell) const;
  void OnGuardFlagSet(GuardFlag* flag);
  void HighlightArea(GuardNumber* number);
  void UnhighlightArea(GuardNumber* number);
  void SetCellColor(Host::GridPoint2 cell, Host::Color color);
  void BuildSaveList();
  void RestoreMarks();
  void ShowCorrectnessAround(GuardNumber* number);
  void EnableProtagonistTap(bool enable);
  void TestForWin();
  void StopFlash();
  void HandleDeselectTap(Input::SingleTapGestureRecognizer* recognizer, Input::HGesture gesture);
  Host::Routine WinTestAfter(float seconds);
  Host::Routine SolvedAfter(float seconds);
  Host::Routine PlayRingCellAfter(float seconds, Host::Tweener pulse);
  StoryPuzzleState* Record() const;

  Host::Handle<GuardFlag> selectedFlag_;
  Host::Handle<GuardNumber> selectedNumber_;
  std::vector<std::vector<Host::Handle<GuardFlag>>> flagTable_;  // [y][x]
  std::vector<Host::Handle<GuardFlag>> flags_;
  std::vector<Host::Handle<GuardNumber>> numbers_;
  std::vector<Host::Handle<Hints::GuardNumberHintTarget>> hintTargets_;
  Host::Handle<GuardFlagCalloutController> callout_;
  Host::Handle<Host::Text> flashingLabel_;
  std::vector<Host::Tweener> ringPulses_;
  std::vector<Host::RoutineHandle> ringStarts_;
  std::shared_ptr<Input::GestureHandler2D<Input::SingleTapGestureRecognizer>> deselectTapHandler_;
  Host::RoutineHandle pendingWin_;
  bool sceneUp_ = false;
};

}  // namespace Velmora::Puzzle

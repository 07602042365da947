// Part 2 of the tutorial ("Tutorial Mounds"): the ant mounds of the active set, their marks in the
// save record (one AntIconState per mound), each changed mark a move counted and saved through the
// puzzle engine, the all-correct message, the auto-solver's marks, and the end of the part when its
// conversation ends.
//
// Owned by the TutorialController. Bus, from the controller's set-up to its destruction: the
// listeners of IFlaggedAntIcon and IDialogueEnded.
#pragma once

#include <memory>
#include <string>

#include "host/core/Destroyable.h"
#include "host/routines/Routine.h"
#include "puzzle/NonPersistentSolutionStats.h"

namespace Velmora {
struct TutorialState;
}

namespace Velmora::Puzzle {
class PuzzleEngine;
}

namespace Velmora::Tutorial {

class TutorialAntIcon;
class TutorialController;

class TutorialMounds : public Host::Destroyable {
 public:
  explicit TutorialMounds(TutorialController& owner) : owner_(owner) {}

  void Register();
  void Deregister();

  bool AllAntIconsCorrect() const;
  Puzzle::NonPersistentSolutionStats SolutionStats() const;

  // One saved entry per mound of the active set, from the mounds as they stand.
  void ConstructAntIconStates(TutorialState& state);
  // The saved marks back on the mounds (without broadcasts), and the unlocked columns' correctness.
  void InitializeAntIcons(TutorialState& state);
  // Posts "AllAntIconsCorrect" when every mound carries its right mark.
  void CheckAllAntIconsCorrect();
  void CorrectlyFlagAntIcons();

  void OnFlaggedAntIcon(TutorialAntIcon* icon);
  void OnDialogueEnded(std::string title);

 private:
  Host::Routine EndTutorialPart2(std::weak_ptr<Puzzle::PuzzleEngine> engine);

  TutorialController& owner_;
  bool registered_ = false;
};

}  // namespace Velmora::Tutorial

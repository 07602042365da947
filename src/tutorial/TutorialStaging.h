// The tutorial's staging for its conversations: the 25 custom actions they fire by name (mounds and
// their tiles lit and dimmed, the hint button and window, the compass, actor help, the cell examples,
// the camera reset, the end of part 1) and the six staging commands (section highlights, actor taps,
// the resume entry), with the actor-help and hint-button timers they start.
//
// Owned by the TutorialController, whose routines and handle it uses. Bus, from the controller's
// wake to its destruction: the 25 custom actions; from its set-up to its destruction: the commands
// IEnableActorTap, IHighlightRows, IHighlightColumns, ICancelHighlightRows, ICancelHighlightColumns
// and ISetResumeFromSaveNode.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/Destroyable.h"
#include "host/grid/GridPoint2.h"
#include "host/routines/Routine.h"
#include "host/routines/YieldInstruction.h"
#include "sequencer/CustomActionParam.h"

namespace Velmora::Tutorial {

class TutorialController;

class TutorialStaging : public Host::Destroyable {
 public:
  using Params = std::vector<Custom::DialogueSystem::CustomActionParam*>;

  // The hint-button reminder: first after InitialDuration, then every SubsequentDuration (seconds).
  static constexpr float InitialDuration = 300;
  static constexpr float SubsequentDuration = 60;

  explicit TutorialStaging(TutorialController& owner) : owner_(owner) {}

  void RegisterCustomActions();
  void DeregisterCustomActions();
  void RegisterCommands();
  void DeregisterCommands();

  // The section outlined now; empty between sections.
  const std::vector<Host::GridPoint2>& ActivelyHighlightedSection() const { return _activelyHighlightedSection; }
  int RunningHintButtonTimers() const;
  int RunningActorHelpTimers() const;

  // Every game piece's graphic to `alpha` over `duration` (the landmarks faded behind the mounds).
  void FadeFirstPieces(float alpha, float duration);
  void CancelActorHelpNow();
  void CancelHintButtonTimers();
  void CancelActorHelpTimers();

  // The 25 custom actions, by their data names in TutorialStaging.cpp.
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

  // The staging commands.
  void OnEnableActorTap(std::string actorName, bool enable);
  void OnHighlightRows(std::optional<std::vector<int>> rowIndices, float duration);
  void OnHighlightColumns(std::optional<std::vector<int>> colIndices, float duration);
  void OnCancelHighlight();
  void OnSetResumeFromSaveNode(int dialogueEntryId);

 private:
  Host::Routine HighlightGridSectionsSequentially(std::vector<int> sections, bool rows, float duration);
  Host::Routine ActorHelpTimer(float duration, std::string messageOnTap, std::string actorName);
  Host::Routine HintButtonTimer();

  TutorialController& owner_;
  // Mended: every running routine of a kind is kept, so a cancel stops them all.
  std::vector<Host::RoutineHandle> highlightRoutines_;
  std::vector<Host::GridPoint2> _activelyHighlightedSection;
  std::vector<Host::RoutineHandle> actorHelpTimers_;
  std::vector<Host::RoutineHandle> hintButtonTimers_;
  bool actionsRegistered_ = false;
  bool commandsRegistered_ = false;
};

}  // namespace Velmora::Tutorial

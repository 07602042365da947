// Turns game events heard on the bus into analytics events; every event carries the build's version.
#pragma once

#include <optional>
#include <string>

#include "framework/SceneSingleton.h"
#include "host/analytics/AnalyticsEvent.h"
#include "host/analytics/AnalyticsResult.h"
#include "puzzle/PuzzleDialogueType.h"

namespace Velmora {
namespace Cutscene { class Cutscene; }
namespace Dialogue { class DialogueStats; }
namespace Puzzle { class PuzzleStoryElement; }
namespace Story { class StoryElement; }
struct PuzzleStats;

class AnalyticsManager : public SceneSingleton<AnalyticsManager> {
 public:
  // Adds "buildVersion" and hands the event to the installed service; a failure is logged and returned.
  static Host::AnalyticsResult SendCustomEvent(const std::string& name,
                                               std::optional<Host::AnalyticsParameters> parameters = {});
  static Host::AnalyticsResult SendStandardEvent(Host::AnalyticsEventKind kind, const std::string& subject,
                                                 std::optional<Host::AnalyticsParameters> parameters = {});

  // A level's analytics name: "Puzzle " before an id that starts with a digit ("3-1" -> "Puzzle 3-1").
  static std::string LevelName(const std::string& nameId);
  // prefix + id when the id starts with a digit ("Hint ", "12" -> "Hint 12"), else the id unchanged.
  static std::string Prefixed(const std::string& prefix, const std::string& id);

  void Start() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void Register();
  void Deregister();
  void Listen(bool listen);
  template <class Key, class... Args>
  void Toggle(bool listen, void (AnalyticsManager::*handler)(Args...));

  void OnBeganCutscene(Cutscene::Cutscene* cutscene);
  void OnSkippedCutscene(Cutscene::Cutscene* cutscene);
  void OnEndedCutsceneDialogue(Cutscene::Cutscene* cutscene, Dialogue::DialogueStats* stats);
  void OnEndedPuzzleDialogue(Puzzle::PuzzleStoryElement* puzzle, Puzzle::PuzzleDialogueType type,
                             Dialogue::DialogueStats* stats);
  void OnTriggeredHint(std::string hintId);
  void OnTriggeredFeedback(std::string feedbackId);
  void OnFirstStartedPuzzle(Puzzle::PuzzleStoryElement* puzzle);
  void OnCompletedPuzzle(Puzzle::PuzzleStoryElement* puzzle, PuzzleStats* stats);
  void OnEnteredMainMenu(Story::StoryElement* from);
  void OnPuzzlePieceAction(std::string pieceName);
  void OnPurchasedHint(std::string hintId, std::string targetId);

  bool registered_ = false;
};

}  // namespace Velmora

// The game's analytics: which bus event becomes which analytics event, with which parameters.
#include "analytics/AnalyticsManager.h"

#include "analytics/AnalyticsKeys.h"
#include "board/BoardKeys.h"
#include "framework/Cutscene.h"
#include "dialogue/DialogueStats.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/StoryElement.h"
#include "host/analytics/Analytics.h"
#include "host/application/Application.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/core/TypeName.h"
#include "host/scenes/ComponentRegistry.h"
#include "persistence/PuzzleStats.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"

namespace Velmora {

namespace {

using Dialogue::DialogueStats;
using Host::AnalyticsEventKind;
using Host::AnalyticsParameters;
using Host::AnalyticsResult;
using Puzzle::PuzzleStoryElement;
namespace Board = Logic::Iso::Puzzle;

bool StartsWithDigit(const std::string& text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

// Mended: each failed event logged an error, so a full disk or a read-only data folder added one
// line per event for the whole session. A run of failures is reported once (the game plays on without
// the events, which are not the player's data), and its end once.
AnalyticsResult Send(AnalyticsEventKind kind, const std::string& name, std::optional<AnalyticsParameters> parameters) {
  static bool failing = false;
  static Host::StaticReset reset([] { failing = false; });
  AnalyticsParameters values = parameters ? std::move(*parameters) : AnalyticsParameters{};
  values["buildVersion"] = Host::Application::version();
  Host::AnalyticsEvent event{kind, name, std::move(values)};
  const AnalyticsResult result = Host::Analytics::Service().Send(event);
  if (result == AnalyticsResult::Ok) {
    if (failing) Host::Log::InfoFormat("Analytics event {0} was kept; analytics work again.", name);
    failing = false;
  } else if (!failing) {
    failing = true;
    Host::Log::WarningFormat("Analytics event {0} failed with error {1}.", name, result);
  }
  return result;
}

// A sender passed no element: that is our own fault, so it is reported and nothing is sent.
template <class Key>
bool Present(const void* element) {
  if (element) return true;
  Host::Log::WarningFormat("{0} arrived without its story element; no analytics event is sent.", Host::TypeName<Key>());
  return false;
}

AnalyticsParameters DialogueParameters(const std::string& dialogueId, const DialogueStats* stats) {
  return {{"dialogueID", dialogueId},
          {"numNodes", stats ? stats->numNodes : 0},
          {"numNodesSkipped", stats ? stats->numNodesSkipped : 0}};
}

// Hints and feedback can be triggered outside a puzzle (no engine serves the request then).
std::string CurrentPuzzleId() {
  // Mended: ask for the current puzzle only when a provider exists, instead of throwing outside puzzles.
  if (!GrandCentralDispatch::IsRequestRegistered<Puzzle::ICurrentPuzzle, PuzzleStoryElement*>()) return {};
  const PuzzleStoryElement* puzzle = GrandCentralDispatch::Request<Puzzle::ICurrentPuzzle, PuzzleStoryElement*>();
  return puzzle ? puzzle->nameId : std::string();
}

}  // namespace

AnalyticsResult AnalyticsManager::SendCustomEvent(const std::string& name,
                                                  std::optional<AnalyticsParameters> parameters) {
  return Send(AnalyticsEventKind::Custom, name, std::move(parameters));
}

AnalyticsResult AnalyticsManager::SendStandardEvent(AnalyticsEventKind kind, const std::string& subject,
                                                    std::optional<AnalyticsParameters> parameters) {
  return Send(kind, subject, std::move(parameters));
}

std::string AnalyticsManager::LevelName(const std::string& nameId) { return Prefixed("Puzzle ", nameId); }

std::string AnalyticsManager::Prefixed(const std::string& prefix, const std::string& id) {
  return StartsWithDigit(id) ? prefix + id : id;
}

void AnalyticsManager::Start() { Register(); }

void AnalyticsManager::OnApplicationQuit() { Deregister(); }

void AnalyticsManager::OnDestroy() {
  // Mended: a destroyed manager also leaves the bus, so no broadcast reaches a dead listener.
  Deregister();
  HandleDestroy();
}

void AnalyticsManager::Register() {
  if (registered_) return;
  registered_ = true;
  Listen(true);
}

void AnalyticsManager::Deregister() {
  if (!registered_) return;
  registered_ = false;
  Listen(false);
}

// One list for both directions, so registration and removal can never drift apart. The parameter types
// of each key come from its handler's signature.
void AnalyticsManager::Listen(bool listen) {
  Toggle<IBeganCutscene>(listen, &AnalyticsManager::OnBeganCutscene);
  Toggle<ISkippedCutscene>(listen, &AnalyticsManager::OnSkippedCutscene);
  Toggle<IEndedDialogue>(listen, &AnalyticsManager::OnEndedCutsceneDialogue);
  Toggle<IEndedDialogue>(listen, &AnalyticsManager::OnEndedPuzzleDialogue);
  Toggle<ITriggeredHint>(listen, &AnalyticsManager::OnTriggeredHint);
  Toggle<ITriggeredFeedback>(listen, &AnalyticsManager::OnTriggeredFeedback);
  Toggle<IFirstStartedPuzzle>(listen, &AnalyticsManager::OnFirstStartedPuzzle);
  Toggle<ICompletedPuzzle>(listen, &AnalyticsManager::OnCompletedPuzzle);
  Toggle<IEnteredMainMenu>(listen, &AnalyticsManager::OnEnteredMainMenu);
  Toggle<Board::IMovedPuzzlePiece>(listen, &AnalyticsManager::OnPuzzlePieceAction);
  Toggle<Board::IRotatedPuzzlePiece>(listen, &AnalyticsManager::OnPuzzlePieceAction);
  Toggle<Board::IRemovedPuzzlePiece>(listen, &AnalyticsManager::OnPuzzlePieceAction);
  Toggle<IPurchasedHint>(listen, &AnalyticsManager::OnPurchasedHint);
}

template <class Key, class... Args>
void AnalyticsManager::Toggle(bool listen, void (AnalyticsManager::*handler)(Args...)) {
  const Host::Delegate<void(Args...)> listener(this, handler);
  if (listen) {
    GrandCentralDispatch::RegisterBroadcastListener<Key, Args...>(listener);
  } else {
    GrandCentralDispatch::DeregisterBroadcastListener<Key, Args...>(listener);
  }
}

void AnalyticsManager::OnBeganCutscene(Cutscene::Cutscene* cutscene) {
  if (!Present<IBeganCutscene>(cutscene)) return;
  SendStandardEvent(AnalyticsEventKind::CutsceneStart, cutscene->nameId);
}

void AnalyticsManager::OnSkippedCutscene(Cutscene::Cutscene* cutscene) {
  if (!Present<ISkippedCutscene>(cutscene)) return;
  SendStandardEvent(AnalyticsEventKind::CutsceneSkip, cutscene->nameId);
}

void AnalyticsManager::OnEndedCutsceneDialogue(Cutscene::Cutscene* cutscene, DialogueStats* stats) {
  if (!Present<IEndedDialogue>(cutscene)) return;
  SendCustomEvent("DialogueEnded", DialogueParameters(cutscene->nameId, stats));
}

void AnalyticsManager::OnEndedPuzzleDialogue(PuzzleStoryElement* puzzle, Puzzle::PuzzleDialogueType type,
                                             DialogueStats* stats) {
  if (!Present<IEndedDialogue>(puzzle)) return;
  const char* prefix = type == Puzzle::PuzzleDialogueType::Post ? "Post " : "Pre ";
  SendCustomEvent("DialogueEnded", DialogueParameters(prefix + puzzle->nameId, stats));
}

void AnalyticsManager::OnTriggeredHint(std::string hintId) {
  SendCustomEvent("TriggeredHint",
                  AnalyticsParameters{{"puzzleId", CurrentPuzzleId()}, {"hintId", Prefixed("Hint ", hintId)}});
}

void AnalyticsManager::OnTriggeredFeedback(std::string feedbackId) {
  SendCustomEvent("TriggeredHint", AnalyticsParameters{{"puzzleId", CurrentPuzzleId()},
                                                       {"feedbackId", Prefixed("Feedback ", feedbackId)}});
}

void AnalyticsManager::OnFirstStartedPuzzle(PuzzleStoryElement* puzzle) {
  if (!Present<IFirstStartedPuzzle>(puzzle)) return;
  SendStandardEvent(AnalyticsEventKind::LevelStart, LevelName(puzzle->nameId));
}

void AnalyticsManager::OnCompletedPuzzle(PuzzleStoryElement* puzzle, PuzzleStats* stats) {
  if (!Present<ICompletedPuzzle>(puzzle)) return;
  const PuzzleStats none;
  const PuzzleStats& counted = stats ? *stats : none;
  SendStandardEvent(AnalyticsEventKind::LevelComplete, LevelName(puzzle->nameId),
                    AnalyticsParameters{{"numMoves", counted.numPositionMoves},
                                        {"numRotates", counted.numRotations},
                                        {"numRemoved", counted.numRemovals},
                                        {"duration", counted.durationInSec}});
}

void AnalyticsManager::OnEnteredMainMenu(Story::StoryElement* from) {
  SendStandardEvent(AnalyticsEventKind::ScreenVisit, "MainMenu",
                    AnalyticsParameters{{"fromWhere", from ? from->nameId : std::string("Startup")}});
}

void AnalyticsManager::OnPuzzlePieceAction(std::string) {
  // Piece moves, turns and removals are heard but not reported.
}

void AnalyticsManager::OnPurchasedHint(std::string hintId, std::string targetId) {
  SendCustomEvent("PurchasedHint", AnalyticsParameters{{"hintId", hintId}, {"targetId", targetId}});
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::AnalyticsManager)

/*
 * Carries the story-mode window from the solved puzzle to the player's Continue, and holds the
 * link and closing code shared through LevelClearedLinks. Awake hides the panel and, if the
 * configuration allows, subscribes OpenMessage to IPuzzleSolved. That starts a coroutine which
 * shows a short message, waits, and then shows the panel. listening_ records whether the
 * subscription exists, so teardown removes only what Awake added.
 */
#include "hud/LevelClearedUIController.h"

#include "board/BoardKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/platform/Browser.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Text.h"
#include "hud/HudQueries.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;

void LevelClearedLinks::OpenFacebookLink() { Host::Browser::OpenURL(FacebookPage); }
void LevelClearedLinks::OpenTwitterLink() { Host::Browser::OpenURL(TwitterPage); }
void LevelClearedLinks::OpenWebsiteLink() { Host::Browser::OpenURL(Website); }

// Takes the window as a plain Component and looks up the panel on its object, so unrelated window
// classes can pass themselves. The broadcast goes out even when there is no panel, and does not
// wait for the hide animation to end.
void LevelClearedLinks::Continue(Host::Component& window) {
  if (auto* panel = window.GetComponent<Host::AnimatedElement>()) panel->Hide();
  Bus::Broadcast<ILevelClearedWindowClosed>();
}

// --- Story-mode window

void LevelClearedUIController::Awake() {
  // The panel waits hidden but awake (authored not to deactivate when hidden), so it keeps listening.
  if (auto* panel = GetComponent<Host::AnimatedElement>()) panel->HideInstantly();
  const auto* config = Hud::ActiveGameConfig();
  // The panel is already hidden by now, so a window that returns here stays out of sight. With
  // progression Continue and suppressWinScreen true, for example, listening_ stays false and
  // OnDisable has nothing to undo.
  if (!config || config->puzzleConfigs.puzzleProgression != PuzzleProgression::Continue || config->puzzleConfigs.suppressWinScreen)
    return;
  listening_ = true;
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPuzzleSolved>({this, &LevelClearedUIController::OpenMessage});
}

// OnDestroy calls this too, so it can run twice; the cleared flag turns the second run into a
// no-op.
void LevelClearedUIController::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPuzzleSolved>({this, &LevelClearedUIController::OpenMessage});
}

void LevelClearedUIController::OpenMessage() { StartCoroutine(OpenMessageRoutine()); }

Host::Routine LevelClearedUIController::OpenMessageRoutine() {
  if (auto* message = levelClearMessage.Get()) message->Show();
  co_yield Host::Wait::Seconds(timeToOpenWindowInSeconds);
  // The handle is read again instead of keeping the pointer across the wait, because the message
  // object may be gone by then.
  if (auto* message = levelClearMessage.Get()) message->Hide();
  if (unlockedAnimal)
    Host::Log::Info("[TODO] determine and display unlocked animal info");
  else if (auto* cell = unlockedAnimalCell.Get())
    cell->SetActive(false);
  Host::Log::Info("[TODO] determine and display elapsed time");
  Host::Log::Info("[TODO] determine and display move count");
  // Comes last, so an unused animal cell is already switched off when the panel appears.
  if (auto* panel = GetComponent<Host::AnimatedElement>()) panel->Show();
}

void LevelClearedUIController::OpenReviewLink() { Host::Log::Info("[TODO] open app store page"); }
void LevelClearedUIController::OpenKickstaterLink() { Host::Log::Info("[TODO] open Kickstarter Link"); }

void LevelClearedUIController::Describe(Host::ComponentSchema<LevelClearedUIController>& s) {
  s.Field("levelClearMessage", &LevelClearedUIController::levelClearMessage)
      .Field("unlockedAnimalCell", &LevelClearedUIController::unlockedAnimalCell)
      .Field("TimeDisplay", &LevelClearedUIController::TimeDisplay)
      .Field("MoveDisplay", &LevelClearedUIController::MoveDisplay)
      .Field("UnlockedAnimalName", &LevelClearedUIController::UnlockedAnimalName)
      .Field("UnlockedAnimalSpecies", &LevelClearedUIController::UnlockedAnimalSpecies)
      .Field("timeToOpenWindowInSeconds", &LevelClearedUIController::timeToOpenWindowInSeconds)
      .Field("unlockedAnimal", &LevelClearedUIController::unlockedAnimal);
  s.Method("OnContinue", &LevelClearedUIController::OnContinue);
  s.Method("OpenFacebookLink", &LevelClearedUIController::OpenFacebookLink);
  s.Method("OpenTwitterLink", &LevelClearedUIController::OpenTwitterLink);
  s.Method("OpenWebsiteLink", &LevelClearedUIController::OpenWebsiteLink);
  s.Method("OpenReviewLink", &LevelClearedUIController::OpenReviewLink);
  s.Method("OpenKickstaterLink", &LevelClearedUIController::OpenKickstaterLink);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::LevelClearedUIController)

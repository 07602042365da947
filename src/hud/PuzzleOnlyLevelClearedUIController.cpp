/*
 * Shows the win window of a stand-alone puzzle as soon as the puzzle is solved, with no message or
 * delay before it, and calms the rain. Awake hides the panel and subscribes OpenWindow only for
 * the progressions this window serves; OnDisable removes that subscription. Continue and the page
 * links go through LevelClearedLinks.
 */
#include "hud/PuzzleOnlyLevelClearedUIController.h"

#include "board/BoardKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/rain/RainEffect2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedElement.h"
#include "hud/HudQueries.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;

void PuzzleOnlyLevelClearedUIController::Awake() {
  // The panel waits hidden but awake (authored not to deactivate when hidden), so it keeps listening.
  if (auto* panel = GetComponent<Host::AnimatedElement>()) panel->HideInstantly();
  const auto* config = Hud::ActiveGameConfig();
  if (!config) return;
  const PuzzleProgression progression = config->puzzleConfigs.puzzleProgression;
  // Replay and MainMenu pass. Continue returns here with the panel hidden and listening_ false, so
  // this window and the story-mode one never both answer the same configuration.
  if (progression != PuzzleProgression::Replay && progression != PuzzleProgression::MainMenu) return;
  listening_ = true;
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPuzzleSolved>({this, &PuzzleOnlyLevelClearedUIController::OpenWindow});
}

void PuzzleOnlyLevelClearedUIController::OnDisable() {
  // Also reached from a window that never subscribed, and then does nothing.
  if (!listening_) return;
  listening_ = false;
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPuzzleSolved>({this, &PuzzleOnlyLevelClearedUIController::OpenWindow});
}

void PuzzleOnlyLevelClearedUIController::OpenWindow() {
  if (auto* panel = GetComponent<Host::AnimatedElement>()) panel->Show();
  // The rain is looked up in the world when the window opens, so a scene without it just shows the
  // panel.
  if (auto* rain = gameObject()->world().FindObjectOfType<Host::RainEffect2D>()) {
    rain->rainIntensity = 0;
    rain->wind = false;
  }
}

void PuzzleOnlyLevelClearedUIController::Describe(Host::ComponentSchema<PuzzleOnlyLevelClearedUIController>& s) {
  s.Method("OnContinue", &PuzzleOnlyLevelClearedUIController::OnContinue);
  s.Method("OpenFacebookLink", &PuzzleOnlyLevelClearedUIController::OpenFacebookLink);
  s.Method("OpenTwitterLink", &PuzzleOnlyLevelClearedUIController::OpenTwitterLink);
  s.Method("OpenWebsiteLink", &PuzzleOnlyLevelClearedUIController::OpenWebsiteLink);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::PuzzleOnlyLevelClearedUIController)

/*
 * Scrolls a credits view to its bottom in a coroutine, broadcasts the arrival and then resumes the
 * scene's timeline. The timeline is looked up on the message bus at the moment of resuming, so no
 * reference to it is held here. ResumeSceneCutscene is a free function because the slideshow
 * controller ends the same way.
 */
#include "cutscene/EndGameCreditsController.h"

#include "cutscene/CutsceneKeys.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/timeline/CutscenePlayer.h"

namespace Velmora::Cutscene {

// Mended: the end-game parts used to "play" the paused final cutscene, which restarts our timelines
// from 0; they resume it where it stands. Without a timeline on the bus they report it and stop.
void ResumeSceneCutscene(const char* who) {
  // Checked before asking, so a missing provider is logged under the caller's name; a provider
  // that answers null is passed over silently below.
  if (!GrandCentralDispatch::IsRequestRegistered<Host::CutscenePlayer>()) {
    Host::Log::ErrorFormat("{0}: no cutscene to play on.", who);
    return;
  }
  if (Host::CutscenePlayer* player = GrandCentralDispatch::Request<Host::CutscenePlayer>()) player->Resume();
}

void EndGameCreditsController::Describe(Host::ComponentSchema<EndGameCreditsController>& s) {
  s.Field("creditsScrollRect", &EndGameCreditsController::creditsScrollRect)
      .Field("autoScrollDuration", &EndGameCreditsController::autoScrollDuration);
  s.Method("ScrollCredits", &EndGameCreditsController::ScrollCredits);
}

void EndGameCreditsController::ScrollCredits() { StartCoroutine(ScrollRoutine()); }

Host::Routine EndGameCreditsController::ScrollRoutine() {
  Host::ScrollRect* credits = creditsScrollRect.Get();
  // Without a view the start counts as 1, the top, and the wait, the broadcast and the resume
  // still run.
  const float startPosition = credits ? credits->verticalNormalizedPosition() : 1;
  const float startTime = Host::Time::time();
  while (Host::Time::time() - startTime < autoScrollDuration) {
    // From position 1 over 20 seconds, 5 seconds in gives t = 0.25 and position 0.75. A duration
    // of zero or less skips the loop, so it never divides by zero.
    const float t = (Host::Time::time() - startTime) / autoScrollDuration;
    if (Host::ScrollRect* view = creditsScrollRect.Get()) view->SetVerticalNormalizedPosition(startPosition + (0 - startPosition) * t);
    co_yield nullptr;
  }
  // The loop ends before t is applied as 1, so the bottom is set outright.
  if (Host::ScrollRect* view = creditsScrollRect.Get()) view->SetVerticalNormalizedPosition(0);
  Host::Log::Info("End credits reached the bottom.");
  GrandCentralDispatch::Broadcast<IEndCreditsScrolled>();
  co_yield nullptr;
  ResumeSceneCutscene("EndGameCreditsController");
}

}  // namespace Velmora::Cutscene

HOST_REGISTER_COMPONENT(Velmora::Cutscene::EndGameCreditsController)

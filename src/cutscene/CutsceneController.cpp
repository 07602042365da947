/*
 * Drives the scene's timelines from bus messages. The engine's Init fetches the primary timeline
 * and empties the lists, IPlayCutscene starts it, and Pause and Resume work as a pair through
 * cutscenesToContinue. Timelines are held by handle and looked up at each use, so one that has
 * been destroyed is skipped.
 */
#include "cutscene/CutsceneController.h"

#include <algorithm>

#include "analytics/AnalyticsKeys.h"
#include "cutscene/CutsceneEngine.h"
#include "cutscene/CutsceneKeys.h"
#include "dialogue/DialogueKeys.h"
#include "framework/EngineSwitcher.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Cutscene {

using Bus = GrandCentralDispatch;

void CutsceneController::Describe(Host::ComponentSchema<CutsceneController>& s) {
  s.Field("cutscenePlayer", &CutsceneController::cutscenePlayer);
}

void CutsceneController::Awake() {
  registered_ = true;
  Bus::RegisterBroadcastListener<CutsceneEngine, GameState>({this, &CutsceneController::OnEngineState});
  Bus::RegisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &CutsceneController::OnDialogueEnded});
  Bus::RegisterCommand<IPlayCutscene>({this, &CutsceneController::PlayCutscene});
  Bus::RegisterCommand<IRegisterSecondaryCutscene, Host::CutscenePlayer*>({this, &CutsceneController::RegisterSecondaryCutscene});
  Bus::RegisterCommand<IDeregisterSecondaryCutscene, Host::CutscenePlayer*>({this, &CutsceneController::DeregisterSecondaryCutscene});
}

void CutsceneController::OnDestroy() {
  // Deregistering a command names just its key, not its owner, so without this guard a controller
  // that never woke could remove another's handlers.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<CutsceneEngine, GameState>({this, &CutsceneController::OnEngineState});
  Bus::DeregisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &CutsceneController::OnDialogueEnded});
  Bus::DeregisterCommand<IPlayCutscene>();
  Bus::DeregisterCommand<IRegisterSecondaryCutscene, Host::CutscenePlayer*>();
  Bus::DeregisterCommand<IDeregisterSecondaryCutscene, Host::CutscenePlayer*>();
}

void CutsceneController::OnEngineState(GameState state) {
  switch (state) {
    case GameState::Init: {
      // Mended: the request threw when the scene had no accessor; the controller now reports it once
      // and keeps the timeline it was given in the scene, if any.
      if (Bus::IsRequestRegistered<Host::CutscenePlayer>())
        cutscenePlayer = Host::Handle<Host::CutscenePlayer>(Bus::Request<Host::CutscenePlayer>());
      else
        Host::Log::Error("No CutsceneAccessor serves the cutscene's timeline.");
      // Without a current CutsceneEngine the lists keep what they held.
      if (auto engine = EngineSwitcher::GetCurrentEngine<CutsceneEngine>()) Initialize(engine->CurrentCutscene());
      break;
    }
    case GameState::Pause: PauseCutscenes(); break;
    case GameState::Resume: ResumeCutscenes(); break;
    default: break;
  }
}

// Clears both lists, so a secondary timeline registered before the engine's Init is forgotten and
// has to register again.
void CutsceneController::Initialize(const Cutscene* /*cutscene*/) {
  secondaryCutscenes.clear();
  cutscenesToContinue.clear();
}

void CutsceneController::PlayCutscene() {
  Host::CutscenePlayer* player = cutscenePlayer.Get();
  if (!player) {
    Host::Log::Error("The cutscene has no timeline to play.");
    return;
  }
  player->Play();
  const auto engine = EngineSwitcher::GetCurrentEngine<CutsceneEngine>();
  // Sent after Play(), so listeners hear of a timeline that has already been started. They must
  // accept null, which is sent when no cutscene engine is current.
  Bus::Broadcast<IBeganCutscene, Cutscene*>(engine ? const_cast<Cutscene*>(engine->CurrentCutscene()) : nullptr);
}

void CutsceneController::PauseCutscenes() {
  cutscenesToContinue.clear();
  auto pauseIfRunning = [this](const Host::Handle<Host::CutscenePlayer>& handle) {
    Host::CutscenePlayer* player = handle.Get();
    // A timeline that was already paused, for instance to wait for a conversation, is not listed,
    // so ResumeCutscenes leaves it paused.
    if (!player || !player->IsPlaying() || player->IsPaused()) return;
    player->Pause();
    cutscenesToContinue.push_back(handle);
  };
  pauseIfRunning(cutscenePlayer);
  // Loops over a copy, so a secondary that registers or deregisters while another is being paused
  // cannot invalidate the iteration.
  const auto secondaries = secondaryCutscenes;
  for (const auto& secondary : secondaries) pauseIfRunning(secondary);
}

void CutsceneController::ResumeCutscenes() {
  // The list is emptied before the first Resume(), so a second Resume without a new pause restarts
  // nothing.
  const auto listed = std::exchange(cutscenesToContinue, {});
  for (const auto& handle : listed)
    if (Host::CutscenePlayer* player = handle.Get()) player->Resume();
}

void CutsceneController::OnDialogueEnded(std::string /*title*/) {
  if (Host::CutscenePlayer* player = cutscenePlayer.Get()) player->Resume();
}

void CutsceneController::RegisterSecondaryCutscene(Host::CutscenePlayer* player) {
  if (!player) return;
  // Registering the same player twice keeps one entry, so a single deregistration is enough to
  // remove it.
  const bool listed = std::any_of(secondaryCutscenes.begin(), secondaryCutscenes.end(),
                                  [player](const auto& handle) { return handle.Get() == player; });
  if (!listed) secondaryCutscenes.emplace_back(player);
}

void CutsceneController::DeregisterSecondaryCutscene(Host::CutscenePlayer* player) {
  // Also drops handles whose player is gone: from A, a destroyed one and B, deregistering A leaves
  // just B.
  std::erase_if(secondaryCutscenes, [player](const auto& handle) { return !handle.Get() || handle.Get() == player; });
}

}  // namespace Velmora::Cutscene

HOST_REGISTER_COMPONENT(Velmora::Cutscene::CutsceneController)

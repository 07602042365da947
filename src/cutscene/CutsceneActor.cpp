#include "cutscene/CutsceneActor.h"

#include "cutscene/CutsceneEngine.h"
#include "framework/GrandCentralDispatch.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Cutscene {

void CutsceneActor::Awake() {
  registered_ = true;
  GrandCentralDispatch::RegisterBroadcastListener<CutsceneEngine, GameState>({this, &CutsceneActor::OnEngineState});
}

void CutsceneActor::OnDestroy() {
  if (!registered_) return;
  registered_ = false;
  GrandCentralDispatch::DeregisterBroadcastListener<CutsceneEngine, GameState>({this, &CutsceneActor::OnEngineState});
}

void CutsceneActor::OnEngineState(GameState state) {
  if (state == GameState::Pause) Freeze();
  if (state == GameState::Resume) Thaw();
}

void CutsceneActor::Freeze() {
  timeScalesOnPause.clear();
  for (Host::SkeletonAnimation* animation : gameObject()->GetComponentsInChildren<Host::SkeletonAnimation>()) {
    if (!animation->isActiveAndEnabled()) continue;
    timeScalesOnPause.emplace_back(Host::Handle<Host::SkeletonAnimation>(animation), animation->timeScale);
    animation->timeScale = 0;
  }
}

// Mended: the scales were given back by position in a fresh enumeration, so an actor part shown or
// hidden during the pause took another part's scale; each goes back to its own animation.
void CutsceneActor::Thaw() {
  for (const auto& [handle, scale] : std::exchange(timeScalesOnPause, {}))
    if (Host::SkeletonAnimation* animation = handle.Get()) animation->timeScale = scale;
}

}  // namespace Velmora::Cutscene

HOST_REGISTER_COMPONENT(Velmora::Cutscene::CutsceneActor)

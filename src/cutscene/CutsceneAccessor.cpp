/*
 * Answers timeline requests by looking up the player on its own object at the time of asking. The
 * flag keeps OnDestroy from removing a handler that Awake never registered.
 */
#include "cutscene/CutsceneAccessor.h"

#include "framework/GrandCentralDispatch.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Cutscene {

void CutsceneAccessor::Awake() {
  registered_ = true;
  GrandCentralDispatch::RegisterRequest<Host::CutscenePlayer>({this, &CutsceneAccessor::Player});
}

void CutsceneAccessor::OnDestroy() {
  if (!registered_) return;
  registered_ = false;
  GrandCentralDispatch::DeregisterRequest<Host::CutscenePlayer>();
}

}  // namespace Velmora::Cutscene

HOST_REGISTER_COMPONENT(Velmora::Cutscene::CutsceneAccessor)

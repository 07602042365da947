// Vibration on refused board actions.
#include "board/play/VibrateOnInvalidPlacement.h"

#include "board/BoardKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/device/Handheld.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;
using namespace Puzzle;

// Both subscriptions hold this object's address, so each one added here needs its counterpart in
// OnDestroy.
void VibrateOnInvalidPlacement::Awake() {
  Bus::RegisterBroadcastListener<IEnableVibrateOnInvalidPlacement, bool>({this, &VibrateOnInvalidPlacement::OnEnableVibrate});
  Bus::RegisterBroadcastListener<IIndicateIllegalPlacement>({this, &VibrateOnInvalidPlacement::OnIllegalPlacement});
  registered_ = true;
}

void VibrateOnInvalidPlacement::OnDestroy() {
  // Without an earlier Awake there is nothing to withdraw. Clearing the flag first makes a second
  // call do nothing.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<IEnableVibrateOnInvalidPlacement, bool>({this, &VibrateOnInvalidPlacement::OnEnableVibrate});
  Bus::DeregisterBroadcastListener<IIndicateIllegalPlacement>({this, &VibrateOnInvalidPlacement::OnIllegalPlacement});
}

void VibrateOnInvalidPlacement::OnIllegalPlacement() {
  // _enabled starts false, so refusals stay silent until an IEnableVibrateOnInvalidPlacement
  // broadcast delivers true.
  if (_enabled) Host::Handheld::Vibrate();
}

}  // namespace Velmora::Logic::Iso

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::VibrateOnInvalidPlacement)

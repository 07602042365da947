/*
 * Joins a board cell to the message bus: its tap can be switched by broadcast, and its count and
 * its taps go out as commands carrying the number itself. Awake wakes the base cell before it
 * registers anything, and OnDestroy undoes both. Commands without a registered handler are
 * skipped.
 */
#include "puzzle/levels/GuardNumber.h"

#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/scenes/ComponentRegistry.h"
#include "puzzle/levels/GuardFlagKeys.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;

void GuardNumber::Describe(Host::ComponentSchema<GuardNumber>& s) { DescribeCell(s); }

void GuardNumber::Awake() {
  GuardBoardCell::Awake();
  Bus::RegisterBroadcastListener<IEnableGuardNumberTap>({static_cast<GuardBoardCell*>(this), &GuardBoardCell::EnableTap});
  Bus::RegisterBroadcastListener<IDisableGuardNumberTap>({static_cast<GuardBoardCell*>(this), &GuardBoardCell::DisableTap});
  // Set once both listeners are registered, so OnDestroy takes off only what Awake put on.
  listening_ = true;
  InstancesTracker<GuardNumber>::Register(this);
}

void GuardNumber::OnDestroy() {
  InstancesTracker<GuardNumber>::Deregister(this);
  GuardBoardCell::OnDestroy();
  if (!listening_) return;
  listening_ = false;
  // The same object and method pair as in Awake, cast to the base cell in the same way.
  Bus::DeregisterBroadcastListener<IEnableGuardNumberTap>({static_cast<GuardBoardCell*>(this), &GuardBoardCell::EnableTap});
  Bus::DeregisterBroadcastListener<IDisableGuardNumberTap>({static_cast<GuardBoardCell*>(this), &GuardBoardCell::DisableTap});
}

void GuardNumber::SetNumGuardsNearby(int count) {
  // Stored before the command goes out: the handler gets only the pointer, and would read the old
  // count through NumGuardsNearby otherwise.
  numGuardsNearby_ = count;
  // The canvas may be missing (a scene without the puzzle's HUD): the count is kept all the same.
  if (Bus::IsCommandRegistered<IDisplayGuardNumber, GuardNumber*>()) Bus::Command<IDisplayGuardNumber, GuardNumber*>(this);
}

void GuardNumber::OnTapped() {
  if (Bus::IsCommandRegistered<ISelectGuardNumber, GuardNumber*>()) Bus::Command<ISelectGuardNumber, GuardNumber*>(this);
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::GuardNumber)

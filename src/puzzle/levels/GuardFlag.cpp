/*
 * Keeps a flag's mark and its picture in step and links the flag to the level script over the bus.
 * A tap only asks for selection; the mark changes when someone calls a setter, which redraws and,
 * in the broadcasting form, then tells the listeners.
 */
#include "puzzle/levels/GuardFlag.h"

#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/render/MeshRenderer.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "puzzle/levels/GuardFlagKeys.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;

void GuardFlag::Describe(Host::ComponentSchema<GuardFlag>& s) {
  DescribeCell(s);
  s.Field("hasGuard", &GuardFlag::hasGuard);
}

void GuardFlag::Awake() {
  // The base goes first, so the cell and tap handler are ready before broadcasts or tracker users
  // can reach the flag.
  GuardBoardCell::Awake();
  Bus::RegisterBroadcastListener<IEnableGuardFlagTap>({static_cast<GuardBoardCell*>(this), &GuardBoardCell::EnableTap});
  Bus::RegisterBroadcastListener<IDisableGuardFlagTap>({static_cast<GuardBoardCell*>(this), &GuardBoardCell::DisableTap});
  listening_ = true;
  InstancesTracker<GuardFlag>::Register(this);
  UpdateSprite();
}

void GuardFlag::OnDestroy() {
  InstancesTracker<GuardFlag>::Deregister(this);
  GuardBoardCell::OnDestroy();
  // Listeners are removed only if Awake added them, and only once; the object and method pairs
  // match those registered.
  if (!listening_) return;
  listening_ = false;
  Bus::DeregisterBroadcastListener<IEnableGuardFlagTap>({static_cast<GuardBoardCell*>(this), &GuardBoardCell::EnableTap});
  Bus::DeregisterBroadcastListener<IDisableGuardFlagTap>({static_cast<GuardBoardCell*>(this), &GuardBoardCell::DisableTap});
}

bool GuardFlag::CorrectlyFlagged() const {
  return (flagState_ == GuardFlagState::Guard && hasGuard) || (flagState_ == GuardFlagState::Clear && !hasGuard);
}

// The mark and sprite are updated before the broadcast, so listeners read the new state from the
// flag.
void GuardFlag::SetFlagState(GuardFlagState state) {
  SetFlagStateWithoutBroadcast(state);
  Bus::Broadcast<IGuardFlagSet, GuardFlag*>(this);
}

void GuardFlag::SetFlagStateWithoutBroadcast(GuardFlagState state) {
  flagState_ = state;
  UpdateSprite();
}

void GuardFlag::UpdateSprite() {
  auto* sprite = GetComponent<Host::Sprite>();
  auto* mesh = GetComponent<Host::MeshRenderer>();
  // A null frame means hidden. Neutral and an unknown state both leave it null, the latter with an
  // error logged.
  const char* frame = nullptr;
  switch (flagState_) {
    case GuardFlagState::Neutral: break;
    case GuardFlagState::Guard: frame = GuardSpriteName; break;
    case GuardFlagState::Clear: frame = ClearSpriteName; break;
    default: Host::Log::ErrorFormat("Unknown guard flag state: {0}", static_cast<int>(flagState_)); break;
  }
  if (sprite) {
    sprite->SetEnabled(frame != nullptr);
    if (frame) sprite->SetSprite(frame);
  }
  if (mesh) mesh->SetEnabled(frame != nullptr);
}

void GuardFlag::Highlight() {
  // Ending the running tween first restores the resting scale; otherwise a second call could start
  // its yoyo from a scale caught midway, such as 1.05.
  Unhighlight();
  Host::Tweens::LocalScale(transform(), ScaleFactor, HighlightDuration)
      .SetEase(Host::Ease::InQuad)
      .SetLoops(-1, Host::LoopType::Yoyo);
}

// Rewind must precede Kill: a killed tween can no longer be rewound, and the flag would stay at
// whatever scale it had reached.
void GuardFlag::Unhighlight() {
  Host::Tweens::Rewind(&transform());
  Host::Tweens::Kill(&transform());
}

void GuardFlag::OnTapped() {
  if (Bus::IsCommandRegistered<ISelectGuardFlag, GuardFlag*>()) Bus::Command<ISelectGuardFlag, GuardFlag*>(this);
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::GuardFlag)

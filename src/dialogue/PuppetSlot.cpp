/*
 * Seats one puppet at a time in a stage place and drives its visibility, layer order and
 * parenting. Both ways in pass through Take, which swaps the occupant. SetPuppetSlide then leaves
 * the parenting to the tween's completion, while SetPuppet does it at once.
 */
#include "dialogue/PuppetSlot.h"

#include <algorithm>

#include "dialogue/DialoguePuppetManager.h"
#include "dialogue/IPuppet.h"
#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"

HOST_REGISTER_COMPONENT(Velmora::Dialogue::PuppetSlot)

namespace Velmora::Dialogue {

void PuppetSlot::Describe(Host::ComponentSchema<PuppetSlot>& s) { s.Field("slotID", &PuppetSlot::slotID); }

void PuppetSlot::Take(IPuppet* newPuppet) {
  // Taking the current occupant again skips the hiding, so only a displaced puppet turns
  // invisible.
  if (puppet && puppet != newPuppet) puppet->SetInvisible();
  puppet = newPuppet;
  puppet->SetLayerOrder(layerOrder);
  puppet->SetVisible();
}

void PuppetSlot::SetPuppetSlide(IPuppet* newPuppet, float slideEffectDuration, PuppetSlot* previousSlot, bool flip) {
  if (!newPuppet) return;
  Take(newPuppet);
  const auto& offsets = newPuppet->SlotOffsets();
  const auto it = std::find_if(offsets.begin(), offsets.end(), [this](const SlotOffset& o) { return o.slot == slotID; });
  // A puppet with no entry for this place gets a zero offset and slides to the slot's own
  // position.
  const Host::Vector3 o = it == offsets.end() ? Host::Vector3{} : it->offset;
  const bool left = DialoguePuppetManager::IsLeftSlot(slotID);
  float duration = slideEffectDuration;
  // With 0.5 s given, a move from a right slot to a left one takes 1 s; without a previous slot it
  // stays 0.5 s.
  if (previousSlot && DialoguePuppetManager::IsLeftSlot(previousSlot->slotID) != left) duration *= 2;
  // The x offset is mirrored on the left: a slot at x = -30 with offset x = -12 gives a target of
  // -30 + 12 = -18.
  const Host::Vector3 target = transform().position() + Host::Vector3{left ? -o.x : o.x, o.y, o.z};
  // Mended: the completion acted on whoever held the slot when the slide ended, a later arrival
  // included. It is bound to this puppet and does nothing once the slot holds another.
  Host::Handle<PuppetSlot> self(this);
  newPuppet->StartMove(Host::Tweens::Move(newPuppet->Transform(), target, duration).OnComplete([self, newPuppet, flip] {
    PuppetSlot* slot = self.Get();
    if (slot && slot->puppet == newPuppet) slot->SetPuppetPosition(flip);
  }));
}

void PuppetSlot::SetPuppet(IPuppet* newPuppet, bool flip) {
  if (!newPuppet) return;
  newPuppet->StopMove();
  Take(newPuppet);
  SetPuppetPosition(flip);
}

void PuppetSlot::SetPuppetPosition(bool flip) {
  if (!puppet) return;
  puppet->Transform().SetParent(&transform(), true);
  puppet->SetSlot(slotID);
  if (flip) puppet->Flip();
}

IPuppet* PuppetSlot::RemovePuppet() {
  IPuppet* former = puppet;
  if (former) former->SetInvisible();
  puppet = nullptr;
  return former;
}

void PuppetSlot::SetLayerOrder(int order) {
  // Kept even while the place is empty, because Take hands it to the next occupant.
  layerOrder = order;
  if (puppet) puppet->SetLayerOrder(order);
}

}  // namespace Velmora::Dialogue

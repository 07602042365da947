// Where a player taps to move a conversation on: the first answer while the standard panel shows
// answers, else anywhere on the screen (the panel's tap-anywhere button). Screen pixels, origin
// bottom-left, as touch scripts take them.
#pragma once

#include "dialogue/ResponseMenuControls.h"
#include "dialogue/StandardDialogueUI.h"
#include "host/loop/World.h"
#include "host/math/Vector.h"
#include "host/ui/RectTransform.h"

namespace Testing {

inline Host::Vector2 OnwardTap(const Host::World& world) {
  const auto* panel = world.FindObjectOfType<Velmora::Dialogue::StandardDialogueUI>();
  const auto* menu = panel ? panel->ShownResponseMenu() : nullptr;
  if (!menu || menu->Buttons().empty() || !menu->Buttons().front().Get()) return {640, 500};
  const auto corners = menu->Buttons().front()->GetComponent<Host::RectTransform>()->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace Testing

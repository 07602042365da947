// The win screen's puppets: choosing and placing them, and the slides in and out.
#include "puzzle/winscreen/WinScreenPuppetController.h"

#include <cmath>

#include "dialogue/DialoguePuppetManager.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "puzzle/winscreen/WinScreenPuppet.h"

namespace Velmora::Puzzle {

void WinScreenPuppetController::Describe(Host::ComponentSchema<WinScreenPuppetController>& s) {
  s.Field("leftSlot", &WinScreenPuppetController::leftSlot)
      .Field("rightSlot", &WinScreenPuppetController::rightSlot)
      .Field("showHideAnimDuration", &WinScreenPuppetController::showHideAnimDuration)
      .Field("winPuppetCam", &WinScreenPuppetController::winPuppetCam)
      .Field("winScreenPuppets", &WinScreenPuppetController::winScreenPuppets);
}

// 1024 by 768 gives 1.333 and matches; 5:4 gives 1.25, which is 0.083 off, and does not. Without a
// main camera the answer is false, so the wide layout is used.
bool WinScreenPuppetController::IsFourByThree() {
  const Host::Camera* camera = Host::Camera::main();
  return camera && std::fabs(camera->aspect() - 4.0f / 3.0f) < 0.01f;
}

void WinScreenPuppetController::Awake() {
  const Host::Camera* camera = winPuppetCam.Get();
  // An orthographic size of 5 at aspect 1.6 gives an edge of 8. The slides depend on this value,
  // so it must be set before ShowPuppets; without a camera it is 0 and they cover only
  // OffscreenMargin.
  cameraEdge = camera ? camera->orthographicSize * camera->aspect() : 0;
  PlaceSides(cameraEdge);
}

void WinScreenPuppetController::SetPuppets(const std::vector<WinScreenPuppetConfig>& puppetconfigs) {
  for (const auto& config : puppetconfigs) {
    // A number outside 0 to 5 is not an error here: the puppet is placed in LeftPrimary.
    Dialogue::DialogueSlot slot = Dialogue::DialogueSlot::LeftPrimary;
    if (config.slotID >= 0 && config.slotID <= 5) slot = static_cast<Dialogue::DialogueSlot>(config.slotID);
    SetPuppet(config.actorName, slot);
  }
}

// The first puppet with the actor's name is used. There is one object per entry, so naming an
// actor twice moves the same puppet and the later slot wins.
void WinScreenPuppetController::SetPuppet(const std::string& actorName, Dialogue::DialogueSlot slotID) {
  WinScreenPuppet* puppet = nullptr;
  for (const auto& candidate : winScreenPuppets)
    if (candidate && candidate->actorName == actorName) {
      puppet = candidate.Get();
      break;
    }
  if (!puppet) {
    Host::Log::ErrorFormat("No win screen puppet found for: {0}", actorName);
    return;
  }
  Host::GameObject* side = Dialogue::DialoguePuppetManager::IsLeftSlot(slotID) ? leftSlot.Get() : rightSlot.Get();
  // The parent is set before scale and position, as both are local to it. If the side is missing,
  // the puppet keeps its parent and is still placed and shown.
  if (side) puppet->transform().SetParent(&side->transform(), false);
  puppet->transform().localScale = Host::Vector3(1, 1, 1);
  // Mended: a puppet without a position for its slot read past its list; it now stands at the
  // side's origin, with an error naming the puppet and the slot.
  if (const WinScreenPuppetPosition* entry = puppet->PositionFor(slotID, IsFourByThree())) {
    puppet->transform().localPosition = entry->position;
  } else {
    Host::Log::ErrorFormat("Win screen puppet {0} has no position for slot {1}; it stands at the slot's origin.", actorName,
                           Dialogue::ToText(slotID));
    puppet->transform().localPosition = Host::Vector3(0, 0, 0);
  }
  // Activated last, so it never appears at its former place.
  puppet->gameObject()->SetActive(true);
}

// With an edge of 8 the sides start at 13 and end at 0; HidePuppets runs the same path backwards.
Host::Routine WinScreenPuppetController::ShowPuppets() { return Slide(cameraEdge + OffscreenMargin, 0); }

Host::Routine WinScreenPuppetController::HidePuppets() { return Slide(0, cameraEdge + OffscreenMargin); }

Host::Routine WinScreenPuppetController::Slide(float from, float to) {
  const float start = Host::Time::time();
  while (true) {
    const float elapsed = Host::Time::time() - start;
    if (elapsed >= showHideAnimDuration) break;
    PlaceSides(from + (to - from) * (elapsed / showHideAnimDuration));
    co_yield nullptr;
  }
  // A long last frame still ends exactly on the target.
  PlaceSides(to);
}

// One x drives both sides as mirror images: 13 puts the left at -13 and the right at 13.
void WinScreenPuppetController::PlaceSides(float x) {
  if (Host::GameObject* left = leftSlot.Get()) left->transform().localPosition = Host::Vector3(-x, 0, 0);
  if (Host::GameObject* right = rightSlot.Get()) right->transform().localPosition = Host::Vector3(x, 0, 0);
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::WinScreenPuppetController)

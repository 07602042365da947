/*
 * Adds a world target to the plain hint marker: Initialize stores the click action and target,
 * then passes the target's position to the overlay follower. That follower is found in Awake or
 * set by hand, and one of these must come before Initialize, or the marker is not placed.
 */
#include "hints/EnvironmentHintIndicator.h"

#include "effects/OverlayController.h"
#include "hints/IEnvironmentHintTarget.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Puzzle::Hints {

void EnvironmentHintIndicator::Initialize(Host::Handle<IEnvironmentHintTarget> target, ClickAction onClick) {
  HintIndicator::Initialize(std::move(onClick));
  Target = std::move(target);
  // Read from the member, since the parameter has just been moved from.
  IEnvironmentHintTarget* targetNow = Target.Get();
  OverlayController* overlay = _overlayController.Get();
  if (!targetNow || !overlay) return;
  overlay->UpdateTarget(targetNow->CalculateWorldPos());
}

OverlayController* EnvironmentHintIndicator::GetOverlayController() const { return _overlayController.Get(); }

void EnvironmentHintIndicator::SetOverlayController(OverlayController* controller) {
  _overlayController = Host::Handle<OverlayController>(controller);
}

void EnvironmentHintIndicator::Awake() {
  // The base call hooks up the button and the tracker; without it clicks would not arrive.
  HintIndicator::Awake();
  _overlayController = Host::Handle<OverlayController>(gameObject()->GetComponent<OverlayController>());
}

void EnvironmentHintIndicator::Describe(Host::ComponentSchema<EnvironmentHintIndicator>& s) {
  // The type is spelled out because these members are declared in HintIndicator, so their pointers
  // have the base class's type and must convert.
  s.Field<std::string>("unpurchasedIcon", &EnvironmentHintIndicator::unpurchasedIcon);
  s.Field<std::string>("purchasedIcon", &EnvironmentHintIndicator::purchasedIcon);
}

}  // namespace Velmora::Puzzle::Hints

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Hints::EnvironmentHintIndicator)

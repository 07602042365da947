/*
 * Turns presses of the object's button into the owner's action followed by a bus message. Awake
 * finds the button, subscribes and registers the marker, and OnDestroy undoes both. Enable and the
 * icon switch go through the same button handle, so before Awake or without a button they do
 * nothing.
 */
#include "hints/HintIndicator.h"

#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "hints/HintsKeys.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/UIButton.h"
#include "host/ui/UISprite.h"

namespace Velmora::Puzzle::Hints {

Host::UIButton* HintIndicator::Button() const { return _button.Get(); }

void HintIndicator::Clicked() {
  // A copy: the action may initialise this marker again.
  const ClickAction action = _onClick;
  if (!action) return;
  // Running _onClick directly would destroy the function in mid-call if the action assigned a new
  // one.
  action(this);
  // Mended: the tutorial listened for marker taps that no marker ever announced.
  GrandCentralDispatch::Broadcast<IHintIndicatorClicked, HintIndicator*>(this);
}

void HintIndicator::Enable(bool enabled) {
  if (Host::UIButton* button = _button.Get()) button->interactable = enabled;
}

void HintIndicator::AllHintsPurchases(bool allPurchased) {
  Host::UIButton* button = _button.Get();
  Host::Image* image = button ? button->gameObject()->GetComponent<Host::Image>() : nullptr;
  if (!image) return;
  const std::string& icon = allPurchased ? purchasedIcon : unpurchasedIcon;
  // An empty path leaves the sprite alone: with only unpurchasedIcon set, a fully bought marker
  // keeps its old look.
  if (!icon.empty()) Host::UISprite::Apply(*image, Host::UISprite::Load(icon));
}

void HintIndicator::Awake() {
  _button = Host::Handle<Host::UIButton>(gameObject()->GetComponent<Host::UIButton>());
  // OnButtonClicked forwards to the virtual Clicked, so a subclass's override receives button
  // presses too.
  if (Host::UIButton* button = _button.Get()) button->onClick.AddListener({this, &HintIndicator::OnButtonClicked});
  InstancesTracker<HintIndicator>::Register(this);
  _tracked = true;
}

void HintIndicator::OnDestroy() {
  if (Host::UIButton* button = _button.Get()) button->onClick.RemoveListener({this, &HintIndicator::OnButtonClicked});
  if (_tracked) InstancesTracker<HintIndicator>::Deregister(this);
  _tracked = false;
}

void HintIndicator::Describe(Host::ComponentSchema<HintIndicator>& s) {
  s.Field("unpurchasedIcon", &HintIndicator::unpurchasedIcon);
  s.Field("purchasedIcon", &HintIndicator::purchasedIcon);
}

}  // namespace Velmora::Puzzle::Hints

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Hints::HintIndicator)

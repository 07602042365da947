// A hint marker: a small button that offers a hint (the shelf's remove-extra-pieces marker, and the
// markers kept over things of the puzzle world). A click runs the action its owner gave it, with the
// marker itself, then announces the tap (Broadcast<IHintIndicatorClicked, HintIndicator*>); the icon
// tells whether every hint of its kind has been bought. Every marker is listed
// in InstancesTracker<HintIndicator> from wake to destruction, so the tutorial can switch them all.
#pragma once

#include <functional>
#include <string>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class UIButton;
}  // namespace Host

namespace Velmora::Puzzle::Hints {

class HintIndicator : public Host::Component {
 public:
  using ClickAction = std::function<void(HintIndicator*)>;

  // Sprite paths ("Collection/Frame", see Host::UISprite) put on the button's image.
  std::string unpurchasedIcon;
  std::string purchasedIcon;

  virtual void Initialize(ClickAction onClick) { _onClick = std::move(onClick); }
  // A marker without a click action does nothing (and announces nothing).
  virtual void Clicked();

  // The marker stays visible; only its button stops taking clicks.
  void Enable(bool enabled);
  // Write-only: true shows purchasedIcon, false unpurchasedIcon. Whether the marker is enabled is untouched.
  void AllHintsPurchases(bool allPurchased);
  // The button on the marker's own object, taken at wake; null without one.
  Host::UIButton* Button() const;

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<HintIndicator>& s);

 private:
  void OnButtonClicked() { Clicked(); }

  ClickAction _onClick;
  Host::Handle<Host::UIButton> _button;
  bool _tracked = false;
};

}  // namespace Velmora::Puzzle::Hints

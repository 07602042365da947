// One button of the piece callout: its kind, on an object with an interface button whose click hands
// this button to the callout it belongs to (the nearest callout among its parents).
#pragma once

#include "board/play/CalloutEventType.h"
#include "host/objects/Component.h"
#include "host/objects/GameObject.h"

namespace Host {
template <class T>
class ComponentSchema;
class Image;
class UIButton;
}  // namespace Host

namespace Velmora::Logic::Iso::Puzzle {

class ControlCalloutButton : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<ControlCalloutButton>& s);

  Host::UIButton* Button() const;
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  bool IsShown() const { return gameObject()->activeSelf(); }
  void Show(bool shown) { gameObject()->SetActive(shown); }
  // The button's face: the first interface image among its children.
  Host::Image* Image() const;

  void Awake() override;
  void OnDestroy() override;

  CalloutEventType calloutEventType = CalloutEventType::Remove;

 private:
  void OnClick();
  bool listening_ = false;
};

}  // namespace Velmora::Logic::Iso::Puzzle

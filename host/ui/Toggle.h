// An on/off switch: pressing the UIButton on its own object flips isOn while the toggle is
// interactable; each change raises onValueChanged once. An optional checkmark shows the state.
#pragma once

#include "host/core/Event.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {

template <class T>
class ComponentSchema;
class GameObject;

class Toggle : public Component {
 public:
  bool interactable = true;
  Handle<GameObject> checkmark;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  bool IsInteractable() const;
  // Flips the state when interactable; what a click does.
  void Press();

  void Awake() override;
  void Start() override { UpdateVisuals(); }
  void OnDestroy() override;

  static void Describe(ComponentSchema<Toggle>& s);

 private:
  void UpdateVisuals();

  bool isOn_ = false;
};

}  // namespace Host

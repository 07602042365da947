// Turns a world sprite (not on a canvas) into a pressable button. It reads no touches itself: it asks
// the gesture factory for a handler on its own collider and so takes part in the nearest-handler
// choice like every board piece. Pressing tints the sprite and raises OnClick.
#pragma once

#include <memory>
#include <string_view>

#include "host/core/EnumNames.h"
#include "host/core/Event.h"
#include "host/math/Color.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/physics/LayerMask.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/SceneEvent.h"
#include "input/HGesture.h"

namespace Host {
class Camera;
class Sprite;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Input {
class IGestureHandler;
class TouchGestureRecognizer;
class SingleTapGestureRecognizer;
}  // namespace Velmora::Input

namespace Velmora::UI {

// Touch fires as soon as the finger comes down; SingleTap on a completed tap.
enum class ButtonType { Touch = 0, SingleTap = 1 };
inline constexpr Host::EnumNames<ButtonType, 2> ButtonTypeNames{{{
    {ButtonType::Touch, "Touch"}, {ButtonType::SingleTap, "SingleTap"}}}};
constexpr const auto& EnumNamesOf(ButtonType) { return ButtonTypeNames; }
inline bool EnumFromText(std::string_view text, ButtonType& out) { return ButtonTypeNames.FromText(text, out); }

class Button : public Host::Component {
 public:
  Host::Handle<Host::Camera> gestureCamera;
  Host::LayerMask layer;
  ButtonType buttonType = ButtonType::Touch;
  Host::Color pressedColor = Host::Color::gray();
  Host::SceneEvent OnClick;  // listeners bound in scene data or added in code
  Host::Color defaultColor = Host::Color::white();

  Host::Sprite* Sprite() const;
  Input::IGestureHandler* GestureHandler() const { return gestureHandler.get(); }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void HandleTouch(Input::TouchGestureRecognizer* recognizer, Input::HGesture gesture);
  void HandleTap(Input::SingleTapGestureRecognizer* recognizer, Input::HGesture gesture);

  static void Describe(Host::ComponentSchema<Button>& s);

 private:
  void ConfigureHandler();

  std::shared_ptr<Input::IGestureHandler> gestureHandler;
  Host::RoutineHandle flash_;
};

}  // namespace Velmora::UI

/*
 * Asks the gesture factory for one handler at Start and turns that handler's callbacks into colour
 * changes and OnClick. buttonType decides whether HandleTouch or HandleTap is the callback. The
 * handler is kept in gestureHandler and switched on and off with the component. Both callbacks
 * rely on defaultColor, read from the sprite at Start, to undo the pressed tint.
 */
#include "effects/Button.h"

#include "effects/SpriteRoutineEffects.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/physics/Collider.h"
#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "input/GestureFactory.h"

namespace Velmora::UI {

Host::Sprite* Button::Sprite() const { return GetComponent<Host::Sprite>(); }

void Button::Start() {
  ConfigureHandler();
  // Later colour changes made elsewhere are not remembered: the next press puts this colour back.
  if (auto* sprite = Sprite()) defaultColor = sprite->color;
}

void Button::OnEnable() {
  // The handler is null until Start has configured it, and stays null on an object without a
  // collider.
  if (gestureHandler) gestureHandler->Enable();
}

void Button::OnDisable() {
  if (gestureHandler) gestureHandler->Disable();
}

// Runs once, from Start, so later changes to buttonType, layer or gestureCamera do not reach the
// handler. A 2D collider wins over a 3D one, and of several of a kind the first is used.
void Button::ConfigureHandler() {
  const auto colliders2D = gameObject()->GetComponents<Host::Collider2D>();
  const auto colliders3D = gameObject()->GetComponents<Host::Collider>();
  if (!colliders2D.empty()) {
    if (buttonType == ButtonType::Touch) {
      auto handler = Input::GestureFactory::Touch2D({this, &Button::HandleTouch});
      handler->SetCollider(colliders2D.front());
      gestureHandler = handler;
    } else {
      auto handler = Input::GestureFactory::SingleTap2D({this, &Button::HandleTap});
      handler->SetCollider(colliders2D.front());
      gestureHandler = handler;
    }
  } else if (!colliders3D.empty()) {
    if (buttonType == ButtonType::Touch) {
      auto handler = Input::GestureFactory::Touch3D({this, &Button::HandleTouch});
      handler->SetCollider(colliders3D.front());
      gestureHandler = handler;
    } else {
      auto handler = Input::GestureFactory::SingleTap3D({this, &Button::HandleTap});
      handler->SetCollider(colliders3D.front());
      gestureHandler = handler;
    }
  }
  if (!gestureHandler) {
    Host::Log::WarningFormat("Velmora.UI.Button.{0}: No collider found on target. Button interactions will do nothing.",
                             gameObject()->name);
    return;
  }
  // An unset camera leaves the handler with whatever the factory gave it.
  if (auto* camera = gestureCamera.Get()) gestureHandler->SetCamera(camera);
  gestureHandler->SetLayerMask(layer);
}

void Button::HandleTouch(Input::TouchGestureRecognizer*, Input::HGesture gesture) {
  if (gesture.state != Input::GestureState::ENDED) return;
  if (auto* sprite = Sprite()) {
    // A second touch within the flash would otherwise remember the pressed colour as the one to
    // restore and leave the button pressed; the new flash starts from the default colour instead.
    if (flash_.IsRunning()) {
      StopCoroutine(flash_);
      sprite->color = defaultColor;
    }
    flash_ = StartCoroutine(SpriteRoutineEffects::Flash(*sprite, pressedColor, 0.1f));
  }
  // Raised whether or not there is a sprite to flash.
  OnClick.Invoke();
}

// The tint lasts as long as the tap is undecided: POSSIBLE sets it, and both ENDED and FAILED must
// take it back or the button would stay tinted.
void Button::HandleTap(Input::SingleTapGestureRecognizer*, Input::HGesture gesture) {
  Host::Sprite* sprite = Sprite();
  switch (gesture.state) {
    case Input::GestureState::POSSIBLE:
      if (sprite) sprite->color = pressedColor;
      break;
    case Input::GestureState::ENDED:
      // The colour is restored before OnClick, so listeners already find the button in its resting
      // look.
      if (sprite) sprite->color = defaultColor;
      OnClick.Invoke();
      break;
    case Input::GestureState::FAILED:
      if (sprite) sprite->color = defaultColor;
      break;
    default:
      break;
  }
}

void Button::Describe(Host::ComponentSchema<Button>& s) {
  s.Field("gestureCamera", &Button::gestureCamera);
  s.Field("layer", &Button::layer);
  s.Field("buttonType", &Button::buttonType);
  s.Field("pressedColor", &Button::pressedColor);
  s.Field("OnClick", &Button::OnClick);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::Button)

// Developer tool: logs the gestures of one kind over its 2D collider at information level.
#pragma once

#include <memory>

#include "host/camera/Camera.h"
#include "host/physics/Collider.h"
#include "host/physics/Collider2D.h"
#include "host/physics/LayerMask.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/GestureFactory.h"
#include "input/GestureType.h"

namespace Velmora::Input {

class EventTrigger : public Host::Component {
 public:
  GestureType gestureType = GestureType::NONE;
  Host::Handle<Host::Collider2D> targetCollider2D;
  // Authored, but not given to the handler.
  Host::Handle<Host::Camera> targetCamera;
  Host::LayerMask targetLayer{1};
  Host::Handle<Host::Collider> targetCollider;

  // The handler built by the latest enabling; none for NONE.
  const std::shared_ptr<GestureHandler<>>& Handler() const { return gestureHandler; }

  // Each enabling builds a new handler.
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Host::ComponentSchema<EventTrigger>& s) {
    s.Field("gestureType", &EventTrigger::gestureType)
        .Field("targetCollider2D", &EventTrigger::targetCollider2D)
        .Field("targetCamera", &EventTrigger::targetCamera)
        .Field("targetLayer", &EventTrigger::targetLayer)
        .Field("targetCollider", &EventTrigger::targetCollider);
  }

 private:
  void OnTouch(TouchGestureRecognizer* recognizer, HGesture gesture);
  void OnSingleTap(SingleTapGestureRecognizer* recognizer, HGesture gesture);
  void OnMultiTap(MultiTapGestureRecognizer* recognizer, HGesture gesture);
  void OnLongTouch(LongTouchGestureRecognizer* recognizer, HGesture gesture);
  void OnSwipe(SwipeGestureRecognizer* recognizer, HGesture gesture);
  void OnMultiTouchSwipe(MultiTouchSwipeGestureRecognizer* recognizer, HGesture gesture);
  void OnDrag(DragGestureRecognizer* recognizer, HGesture gesture);
  void OnMultiTouch(MultiTouchGestureRecognizer* recognizer, HGesture gesture);

  std::shared_ptr<GestureHandler<>> gestureHandler;
};

}  // namespace Velmora::Input

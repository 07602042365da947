// Hands the drags over one 2D collider to a component of the scene that implements IDragHandler.
#pragma once

#include <memory>

#include "host/camera/Camera.h"
#include "host/physics/Collider2D.h"
#include "host/physics/LayerMask.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/DragGestureRecognizer.h"
#include "input/GestureHandler2D.h"
#include "input/IDragHandler.h"

namespace Velmora::Input {

// Start builds the drag handler once the target proves to implement IDragHandler, OnEnable and
// OnDisable switch that handler on and off, and HandleDrag relays its gestures to the target.
class DragHandler2D : public Host::Component {
 public:
  Host::Handle<Host::Camera> targetCamera;
  // The value 1 counts as "not set": Start gives the mask to the handler only when it differs from
  // 1.
  Host::LayerMask targetLayer{1};
  Host::Handle<Host::Collider2D> targetCollider2D;
  // Expected to implement IDragHandler.
  Host::Handle<Host::Component> iDragHandlerBehaviour;

  // Null until Start has built the handler, and still null afterwards when the target does not
  // implement IDragHandler.
  const std::shared_ptr<GestureHandler2D<DragGestureRecognizer>>& Handler() const { return gestureHandler; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Host::ComponentSchema<DragHandler2D>& s) {
    s.Field("targetCamera", &DragHandler2D::targetCamera)
        .Field("targetLayer", &DragHandler2D::targetLayer)
        .Field("targetCollider2D", &DragHandler2D::targetCollider2D)
        .Field("iDragHandlerBehaviour", &DragHandler2D::iDragHandlerBehaviour);
  }

 private:
  void HandleDrag(DragGestureRecognizer* recognizer, HGesture gesture);

  std::shared_ptr<GestureHandler2D<DragGestureRecognizer>> gestureHandler;
};

}  // namespace Velmora::Input

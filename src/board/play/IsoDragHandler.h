// A component owning a 2D drag handler that splits the gesture into one overridable step per phase;
// by itself it does nothing with the gesture.
#pragma once

#include <memory>
#include <vector>

#include "host/objects/Component.h"
#include "input/CompositeGestureHandler2D.h"
#include "input/DragGestureRecognizer.h"
#include "input/HGesture.h"

namespace Host {
class Collider2D;
}

namespace Velmora::Logic::Iso {

class IsoDragHandler : public Host::Component {
 public:
  virtual void SetColliders(const std::vector<Host::Collider2D*>& colliders);
  virtual void DragBegan(Input::DragGestureRecognizer*, Input::HGesture) {}
  virtual void DragChanged(Input::DragGestureRecognizer*, Input::HGesture) {}
  virtual void DragPossible(Input::DragGestureRecognizer*, Input::HGesture) {}
  virtual void DragEnded(Input::DragGestureRecognizer*, Input::HGesture) {}
  virtual void DragFailed(Input::DragGestureRecognizer*, Input::HGesture) {}
  virtual void DragReady(Input::DragGestureRecognizer*, Input::HGesture) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  std::shared_ptr<Input::CompositeGestureHandler2D<Input::DragGestureRecognizer>> _dragHandler;

 private:
  void Dispatch(Input::DragGestureRecognizer* recognizer, Input::HGesture gesture);
};

}  // namespace Velmora::Logic::Iso

// The horizontal swipe over the clue panel: a swipe to the right pages back, to the left forward.
// Enabled by the panel only while it has page controls (two clues or more).
#pragma once

#include <memory>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "input/GestureHandler2D.h"
#include "input/HGesture.h"
#include "input/SwipeGestureRecognizer.h"

namespace Host {
template <class T>
class ComponentSchema;
class Camera;
}  // namespace Host

namespace Velmora::UI {

class ClueUISwipeController : public Host::Component {
 public:
  // Authored.
  Host::Handle<Host::Camera> uiCamera;

  static void Describe(Host::ComponentSchema<ClueUISwipeController>& s);

  void OnSwipe(Input::SwipeGestureRecognizer* recognizer, Input::HGesture gesture);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Input::GestureHandler2D<Input::SwipeGestureRecognizer>> swipeHandler;
};

}  // namespace Velmora::UI

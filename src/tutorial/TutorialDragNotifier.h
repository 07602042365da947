// On a tutorial piece: tells the conversation when the player starts dragging the piece by the
// wrong part ("DraggedPieceIncorrectly", then "DraggedPieceIncorrectly_x{0}" with the count that all
// drag notifiers share). Its drag handler listens only while its piece is the lifted one.
//
// Bus, from wake to destruction: Broadcast<IActiveObjectManager, IsoPolyomino*>.
#pragma once

#include <memory>
#include <vector>

#include "host/objects/Handle.h"
#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/CompositeGestureHandler2D.h"
#include "input/DragGestureRecognizer.h"
#include "input/HGesture.h"

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Tutorial {

class TutorialDragNotifier : public Host::Component {
 public:
  std::vector<Host::Handle<Host::Collider2D>> colliders;

  static void Describe(Host::ComponentSchema<TutorialDragNotifier>& s) {
    s.Field("colliders", &TutorialDragNotifier::colliders);
  }

  // Shared by every drag notifier for the whole run, until ClearNotificationCounts.
  static int& NumDragTries();

  void Awake() override;
  void OnDestroy() override;

  bool IsListening() const;
  void OnActiveObjectChanged(Logic::Iso::IsoPolyomino* active);
  void OnDrag(Input::DragGestureRecognizer* recognizer, Input::HGesture gesture);

 private:
  Host::Handle<Logic::Iso::IsoPolyomino> piece_;
  std::shared_ptr<Input::CompositeGestureHandler2D<Input::DragGestureRecognizer>> handler_;
  bool enabled_ = true;
  bool registered_ = false;
};

}  // namespace Velmora::Tutorial

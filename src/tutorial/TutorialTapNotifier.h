// On a tutorial piece: tells the conversation when the player taps the piece where the tutorial did
// not ask for it (Lua lastIncorrectTapPiece, "TappedPieceIncorrectly", then
// "TappedPieceIncorrectly_x{0}" with this notifier's own count). Its tap handler listens only while
// its piece is not the lifted one. Live notifiers are listed in InstancesTracker<TutorialTapNotifier>.
//
// Bus, from wake to destruction: Broadcast<IActiveObjectManager, IsoPolyomino*>.
#pragma once

#include <memory>
#include <vector>

#include "host/objects/Handle.h"
#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/CompositeGestureHandler2D.h"
#include "input/HGesture.h"
#include "input/SingleTapGestureRecognizer.h"

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Tutorial {

class TutorialTapNotifier : public Host::Component {
 public:
  std::vector<Host::Handle<Host::Collider2D>> colliders;

  static void Describe(Host::ComponentSchema<TutorialTapNotifier>& s) {
    s.Field("colliders", &TutorialTapNotifier::colliders);
  }

  void Awake() override;
  void OnDestroy() override;

  int NumTapTries() const { return numTapTries_; }
  void SetNumTapTries(int tries) { numTapTries_ = tries; }
  bool IsListening() const { return enabled_; }
  void OnActiveObjectChanged(Logic::Iso::IsoPolyomino* active);
  void OnTap(Input::SingleTapGestureRecognizer* recognizer, Input::HGesture gesture);

 private:
  Host::Handle<Logic::Iso::IsoPolyomino> piece_;
  std::shared_ptr<Input::CompositeGestureHandler2D<Input::SingleTapGestureRecognizer>> handler_;
  int numTapTries_ = 0;
  bool enabled_ = true;
  bool registered_ = false;
};

}  // namespace Velmora::Tutorial

// The tap on one board piece: asks the board controller to select the piece (IHandleIsoPolyTouch),
// or, where no board controller answers, lifts a resting piece directly. Its tap handler is switched
// on only while the piece lies on a grid and is not stacked on another piece.
#pragma once

#include <memory>
#include <vector>

#include "board/grid/IsoPolyomino.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "input/CompositeGestureHandler2D.h"
#include "input/HGesture.h"
#include "input/SingleTapGestureRecognizer.h"

namespace Host {
template <class T>
class ComponentSchema;
class Collider2D;
}  // namespace Host

namespace Velmora::Logic::Iso {

class IsoTouchController : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<IsoTouchController>& s);

  // Gives the authored colliders to the tap handler; the piece's own 2D colliders when none are authored.
  virtual void UpdateColliders();
  void EnableTouch(bool enable);
  void HandleTap(Input::SingleTapGestureRecognizer* recognizer, Input::HGesture gesture);
  void ManageTapHandler(IsoPolyomino* resigningPoly);
  IsoPolyomino* ThisIsoPolyomino() const { return gameObject()->GetComponent<IsoPolyomino>(); }
  bool IsTapEnabled() const { return tapEnabled_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  std::vector<Host::Handle<Host::Collider2D>> colliders;

 protected:
  std::shared_ptr<Input::CompositeGestureHandler2D<Input::SingleTapGestureRecognizer>> tapHandler;

 private:
  bool tapEnabled_ = false;
  bool listening_ = false;
};

}  // namespace Velmora::Logic::Iso

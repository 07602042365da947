// What a guard flag and a guard number share: the board cell under the object, fixed when it wakes
// as (round(iso x) - gridRootX, round(iso z) - gridRootY), and a single tap on the 2D colliders of
// the object and its descendants that reports only a completed tap. The tap handler is on as built;
// the level script switches it by broadcast. An object built without a gesture layer takes no taps.
#pragma once

#include <memory>

#include "host/grid/GridPoint2.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "input/CompositeGestureHandler2D.h"
#include "input/HGesture.h"
#include "input/SingleTapGestureRecognizer.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Puzzle {

class GuardBoardCell : public Host::Component {
 public:
  template <class T>
  static void DescribeCell(Host::ComponentSchema<T>& s) {
    s.Field("gridRootX", static_cast<int T::*>(&GuardBoardCell::gridRootX));
    s.Field("gridRootY", static_cast<int T::*>(&GuardBoardCell::gridRootY));
  }

  // The iso x and z of the board's cell (0, 0).
  int gridRootX = 0;
  int gridRootY = 0;

  Host::GridPoint2 GridCellPos() const { return cell_; }
  int CellPosAsId() const;
  // Iso space; the object's own position when it carries no iso transform.
  Host::Vector3 IsoPosition() const;
  bool IsTapEnabled() const { return tapEnabled_; }

  void EnableTap();
  void DisableTap();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  virtual void OnTapped() = 0;

 private:
  void HandleTap(Input::SingleTapGestureRecognizer* recognizer, Input::HGesture gesture);

  Host::GridPoint2 cell_{};
  std::shared_ptr<Input::CompositeGestureHandler2D<Input::SingleTapGestureRecognizer>> tapHandler_;
  bool tapEnabled_ = false;
};

}  // namespace Velmora::Puzzle

// A piece on the board: its shape in grid coordinates, its facing, its flags from the puzzle asset,
// its save key and the authored rules of what it may stand on. The grid moves and turns it; the
// drawing layer overrides the virtual hooks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/grid/FacingMachine.h"
#include "board/grid/IActiveObject.h"
#include "board/grid/IsoStackData.h"
#include "board/shapes/Polyomino.h"
#include "framework/Direction.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
class Collider2D;
class Transform;
}  // namespace Host

namespace Velmora::Logic::Iso {

class IsoPolyomino : public Host::Component, public IActiveObject {
 public:
  static void Describe(Host::ComponentSchema<IsoPolyomino>& s);
  template <class T>
  static void DescribePiece(Host::ComponentSchema<T>& s) {
    s.Field("targetGridType", static_cast<IsoGridType T::*>(&IsoPolyomino::targetGridType));
    s.Field("polyominoType", static_cast<PolyominoType T::*>(&IsoPolyomino::polyominoType));
    s.Field("shape", static_cast<PolyShape T::*>(&IsoPolyomino::shape));
    s.Field("calloutOffset", static_cast<float T::*>(&IsoPolyomino::calloutOffset));
    s.Field("spawnDirection", static_cast<Direction T::*>(&IsoPolyomino::spawnDirection));
    s.Field("stackData", static_cast<std::vector<IsoStackData> T::*>(&IsoPolyomino::stackData));
  }

  // IActiveObject.
  bool IsMovable() const override { return CanMove; }
  bool IsRemovable() const override { return CanRemove; }
  bool IsRotatable() const override { return CanRotate; }
  // Only for a lifted piece: whether its grid's test found a stack partner.
  bool IsStackable() const override;
  void SetActiveObject(bool) override {}
  IsoGrid* TargetGrid() const override;
  IsoGridType TargetGridType() const override { return targetGridType; }
  std::vector<IsoCell*> IsoCells() const override;

  // Drawing hooks; nothing in the base piece.
  virtual void SetAsPersistentTarget(bool) {}
  virtual void UpdateColor() {}
  virtual void UpdateGraphicRepresentation() {}
  virtual void Init();
  virtual void SetStable() { isStable = true; }
  virtual void SetUnstable() { isStable = false; }

  void Awake() override;

  const std::string& Name() const;
  std::shared_ptr<Polyomino> GetPolyomino() const { return polyomino_; }
  void SetPolyomino(std::shared_ptr<Polyomino> p) { polyomino_ = std::move(p); }
  CellCoord RootPos() const { return polyomino_ ? polyomino_->GetRoot() : CellCoord{}; }
  bool IsPlaced() const { return isPlaced_; }
  void SetIsPlaced(bool placed) { isPlaced_ = placed; }
  bool IsStable() const { return isStable; }
  bool IsSelectable() const { return isSelectable_; }
  void SetIsSelectable(bool selectable) { isSelectable_ = selectable; }
  Host::Transform* Parent() const;
  // Null detaches the piece object from its parent.
  void SetParent(Host::Transform* parent);

  // Facing: always reached by clockwise quarter turns; only UP, RIGHT, DOWN and LEFT are valid.
  void SetDirection(Direction d) { SetDirectionInternal(d, true); }
  void SetDirectionShallow(Direction d) { SetDirectionInternal(d, false); }
  void SetDirectionInternal(Direction direction, bool updatePolyomino);
  // One step of the facing machine; the cells are not touched.
  void RotateShallow(RotationDirection direction) { rotation_fsm.ExecuteCommand(direction); }
  void SetDirectionToFSMState();

  // Every 2D collider on the piece object and its children.
  std::vector<Host::Collider2D*> Colliders() const;
  // Gives the first path of every polygon collider of the piece this outline (local units) and keeps it.
  void UpdateColliderPoints(const std::vector<Host::Vector2>& points);
  std::vector<Host::Vector2> colliderPoints;

  const IsoStackData* GetStackDataForTarget(const IsoPolyomino* target) const;
  bool CanStackOntoItem(const IsoPolyomino* target) const { return GetStackDataForTarget(target) != nullptr; }

  // Authored.
  IsoGridType targetGridType = IsoGridType::Floor;
  PolyominoType polyominoType = PolyominoType::Monomino;
  PolyShape shape = PolyShape::O;
  float calloutOffset = 0;
  Direction spawnDirection = Direction::UP;
  std::vector<IsoStackData> stackData;

  // Run time.
  Direction currentDirection = Direction::UP;
  bool isStable = false;
  FacingMachine rotation_fsm;
  int UniqueKey = -1;
  bool CheckAnswer = false;
  bool SeeThrough = false;
  bool IsEnvironment = false;
  bool CanRotate = false;
  bool CanRemove = false;
  bool CanMove = false;

 private:
  std::shared_ptr<Polyomino> polyomino_;
  bool isPlaced_ = false;
  bool isSelectable_ = false;
  bool _ignoreRotationStateUpdate = false;
};

}  // namespace Velmora::Logic::Iso

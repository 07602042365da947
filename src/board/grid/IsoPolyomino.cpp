// Board pieces.
#include "board/grid/IsoPolyomino.h"

#include "board/grid/IsoCell.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoStackDataExtensions.h"
#include "board/shapes/PolyominoFactory.h"
#include "framework/DirectionFromText.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/physics/PolygonCollider2D.h"
#include "host/scenes/ComponentRegistry.h"

// Ties a piece's shape, facing and stacking rules to its scene object. Awake builds the shape from
// the authored fields and then runs Init, which sets up the facing machine. The machine's step
// callback copies its state into currentDirection. Without a game object, the lookups of grid,
// cells, parent and colliders give null or an empty list.
HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoPolyomino)
HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoCell)

namespace Velmora::Logic::Iso {

void IsoPolyomino::Describe(Host::ComponentSchema<IsoPolyomino>& s) { DescribePiece(s); }

void IsoPolyomino::Awake() {
  polyomino_ = PolyominoFactory::MakePolyomino(polyominoType, shape);
  // An unlisted shape is only logged: Init still runs, and RootPos then gives a default cell.
  if (!polyomino_)
    Host::Log::ErrorFormat("Piece {0} names a shape the table does not list: {1} {2}", Name(), polyominoType, shape);
  Init();
}

void IsoPolyomino::Init() {
  UniqueKey = -1;
  rotation_fsm = FacingMachine(Direction::UP);
  rotation_fsm.onStep = [this] { SetDirectionToFSMState(); };
}

const std::string& IsoPolyomino::Name() const {
  // Static because the method returns a reference; a local string would be gone on return.
  static const std::string none;
  return gameObject() ? gameObject()->name : none;
}

bool IsoPolyomino::IsStackable() const {
  if (isStable) {
    Host::Log::Error("Do not call IsStackable if the target IsoPolyomino is stable.");
    return false;
  }
  IsoGrid* grid = TargetGrid();
  return grid && grid->activeSelectionState.currentPlacementTest.IsStackable();
}

IsoGrid* IsoPolyomino::TargetGrid() const { return gameObject() ? GetComponentInParent<IsoGrid>() : nullptr; }

std::vector<IsoCell*> IsoPolyomino::IsoCells() const {
  return gameObject() ? gameObject()->GetComponentsInChildren<IsoCell>(true) : std::vector<IsoCell*>{};
}

Host::Transform* IsoPolyomino::Parent() const { return gameObject() ? transform().parent() : nullptr; }

void IsoPolyomino::SetParent(Host::Transform* parent) {
  if (gameObject()) transform().SetParent(parent, true);
}

void IsoPolyomino::SetDirectionInternal(Direction direction, bool updatePolyomino) {
  // Mutes the step callback, so currentDirection does not pass through the facings in between.
  _ignoreRotationStateUpdate = true;
  // At most three quarter turns reach any of the four facings; a facing outside them is never reached.
  for (int step = 0; step < 4 && rotation_fsm.CurrentState() != direction; ++step) {
    // Cells and machine turn in step; SetDirectionShallow passes false, so only the facing
    // changes.
    if (updatePolyomino && polyomino_) polyomino_->Rotate(RotationDirection::Clockwise);
    rotation_fsm.ExecuteCommand(RotationDirection::Clockwise);
  }
  _ignoreRotationStateUpdate = false;
  // Must follow the clearing of the flag, or the new facing would not be stored.
  SetDirectionToFSMState();
}

void IsoPolyomino::SetDirectionToFSMState() {
  if (!_ignoreRotationStateUpdate) currentDirection = rotation_fsm.CurrentState();
}

std::vector<Host::Collider2D*> IsoPolyomino::Colliders() const {
  return gameObject() ? gameObject()->GetComponentsInChildren<Host::Collider2D>(true) : std::vector<Host::Collider2D*>{};
}

void IsoPolyomino::UpdateColliderPoints(const std::vector<Host::Vector2>& points) {
  colliderPoints = points;
  // Colliders of other kinds fail the cast and keep their form.
  for (Host::Collider2D* collider : Colliders())
    if (auto* polygon = dynamic_cast<Host::PolygonCollider2D*>(collider)) polygon->SetPath(0, points);
}

// The result points into stackData, so changing that list can leave it dangling.
const IsoStackData* IsoPolyomino::GetStackDataForTarget(const IsoPolyomino* target) const {
  return IsoStackDataExtensions::GetStackDataForTarget(stackData, this, target);
}

}  // namespace Velmora::Logic::Iso

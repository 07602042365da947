// Turns finger drags on board pieces into piece moves, and owns the board's two selections: the
// lifted piece (the active object, following the finger) and the selected piece (the persistent
// target, which shows callout, arrows and skirt and survives the set-down of a piece that stays on the
// board). Serves both on the bus; a tap on the deselect collider behind the board deselects.
//
// Screen points are pixels (origin bottom-left). A drag step casts the finger (minus the grab offset)
// through the main camera onto the tiles' iso boxes and moves the lifted piece by the grid offset
// between the tile it was last measured from and the tile now under the finger.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/grid/IISoGridAction.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/IsoTile.h"
#include "board/play/IPersistentTargetManager.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "input/CompositeGestureHandler2D.h"
#include "input/DragGestureRecognizer.h"
#include "input/GestureHandler2D.h"
#include "input/HGesture.h"
#include "input/SingleTapGestureRecognizer.h"

namespace Host {
template <class T>
class ComponentSchema;
class BoxCollider2D;
class Collider2D;
}  // namespace Host

namespace Velmora::Logic::Iso {

class IActiveObject;
class IsoPolyomino;
class IsoTile;

class IsoDragController : public Host::Component, public Puzzle::IPersistentTargetManager {
 public:
  static void Describe(Host::ComponentSchema<IsoDragController>& s);

  IActiveObject* ActiveObject() const;
  IsoPolyomino* ActivePiece() const { return _activeObject.Get(); }
  IsoPolyomino* PersistentTarget() const override { return _persistentTarget.Get(); }
  bool DraggingEnabled() const { return draggingEnabled; }
  bool IsDraggingPiece() const { return isDraggingPiece; }
  IsoTile* CurrentTile() const { return currentTile.Get(); }
  Host::Vector2 CurrentOffset() const { return currentOffset; }
  bool EnableExtendedColliders() const { return enableExtendedColliders; }

  void SetActiveObject(IsoPolyomino* activeObject);
  void SetPersistentTarget(IsoPolyomino* puzzlePiece) override;
  void ClearPersistentTarget() override { SetPersistentTarget(nullptr); }
  void AddColliders(const std::vector<Host::Collider2D*>& colliders);
  void RemoveColliders(const std::vector<Host::Collider2D*>& colliders);
  std::vector<Host::Collider2D*> DragColliders() const { return dragHandler ? dragHandler->Colliders() : std::vector<Host::Collider2D*>{}; }

  // One drag step and the end of a drag; the shelf drag feeds its landed pieces through these too.
  void DragMoved(Input::DragGestureRecognizer* recognizer, Input::HGesture gesture);
  void DragEnded();
  // Lands a shelf piece under the finger, lifted; false (nothing placed) when it does not fit there
  // or the lifted piece cannot be set down first.
  bool TryToPlaceShelfPiece(IsoPolyomino* poly, Host::Vector2 position);
  // Whether the shelf piece, rebuilt in its spawn facing, fits the grid under the finger with its root
  // on the tile found (tile receives that tile or null).
  bool IsValidPlacement(IsoPolyomino* poly, Host::Vector2 position, IsoTile*& tile);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Authored: the area behind the board whose taps deselect.
  Host::Handle<Host::BoxCollider2D> deselectCollider;

 private:
  void HandleDrag(Input::DragGestureRecognizer* recognizer, Input::HGesture gesture);
  void HandleTap(Input::SingleTapGestureRecognizer* recognizer, Input::HGesture gesture);
  bool PickUpTouchedPiece();
  void DragBegan(Input::HGesture gesture);
  void DragBeganExtended(Input::HGesture gesture);
  bool TryPlaceActiveObject();
  void UpdateDeselectHandler();
  // The tile under a screen point; distance receives the hit distance along the ray.
  static IsoTile* RaycastTile(Host::Vector2 screen, float* distance = nullptr);
  // The tile is one of those the piece covers on its grid.
  static bool StandsOn(const IsoPolyomino* piece, const IsoTile& tile);

  // Bus entry points.
  Puzzle::IPersistentTargetManager* Self() { return this; }
  IsoPolyomino* PersistentTargetRequest() { return PersistentTarget(); }
  IActiveObject* ActiveObjectRequest() { return ActiveObject(); }
  bool IsDraggingRequest() { return isDraggingPiece; }
  void OnEnableDragging(bool enable);
  void OnGridChanged(IsoPolyomino* piece, IISoGridAction action);
  void OnPieceGone(IsoPolyomino* piece);

  std::shared_ptr<Input::CompositeGestureHandler2D<Input::DragGestureRecognizer>> dragHandler;
  std::shared_ptr<Input::GestureHandler2D<Input::SingleTapGestureRecognizer>> deselectTapHandler;
  Host::Handle<IsoPolyomino> _activeObject;
  Host::Handle<IsoPolyomino> _persistentTarget;
  Host::Handle<IsoTile> currentTile;
  Host::Vector2 currentOffset{};
  bool enableExtendedColliders = false;
  bool draggingEnabled = true;
  bool isDraggingPiece = false;
  bool registered_ = false;
};

}  // namespace Velmora::Logic::Iso

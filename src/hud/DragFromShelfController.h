// Dragging a piece out of the shelf onto the board. A drag that starts on a shelf cell waits until the
// finger has travelled minHorizontalDistance pixels sideways (so vertical drags still scroll the
// shelf), then shows a drag icon under the finger; as soon as the piece fits the board under the
// finger the board drag controller puts it there and takes over the rest of the same drag.
//
// Screen points are pixels, origin bottom-left. The shelf cells' colliders live on the interface, so
// the handler converts touches with the HUD's camera (uiCam), one whose world units are screen pixels.
// The whole feature is off unless the main configuration's commonSettings.enableDragFromShelf is set.
#pragma once

#include <memory>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "input/CompositeGestureHandler2D.h"
#include "input/DragGestureRecognizer.h"
#include "input/HGesture.h"

namespace Host {
template <class T>
class ComponentSchema;
class Camera;
class Collider2D;
class Image;
}  // namespace Host

namespace Velmora::Logic::Iso {
class IsoDragController;
class IsoPolyomino;
}  // namespace Velmora::Logic::Iso

namespace Velmora::UI {

class PuzzlePieceShelfCellView;

class DragFromShelfController : public Host::Component {
 public:
  // Authored.
  Host::Handle<Logic::Iso::IsoDragController> dragController;
  Host::Handle<Host::Camera> uiCam;
  Host::Handle<Host::Image> dragFromShelfIcon;
  float minHorizontalDistance = 80;  // pixels
  bool dragFromShelfEnabled = true;

  static void Describe(Host::ComponentSchema<DragFromShelfController>& s);

  // Queries.
  bool DragFromShelfBegan() const { return dragFromShelfBegan; }
  bool PiecePlaced() const { return piecePlaced; }
  float HorizontalDistanceDragged() const { return horizontalDistanceDraggedSincePossible; }
  bool HandlerEnabled() const { return handlerEnabled_; }
  Input::CompositeGestureHandler2D<Input::DragGestureRecognizer>* Handler() const { return dragHandler.get(); }

  // The drag handler's callback.
  void HandleDrag(Input::DragGestureRecognizer* recognizer, Input::HGesture gesture);
  void EnableDragFromShelf(bool enable);
  void UpdateDragHandlerEnabled();

  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  static bool FeatureEnabled();
  void DragPossible();
  void Begin(Input::HGesture gesture);
  void Move(Input::DragGestureRecognizer* recognizer, Input::HGesture gesture);
  void End(Input::HGesture gesture);
  void PlaceIcon(Host::Vector2 screen);
  void ShowIcon(bool show);
  void SetHandlerEnabled(bool enabled);

  // Bus entry points.
  void OnPieceDragEnabled(bool) { UpdateDragHandlerEnabled(); }
  void OnShelfInteractionEnabled(bool) { UpdateDragHandlerEnabled(); }
  void RegisterCollider(Host::Collider2D* collider);
  void DeregisterCollider(Host::Collider2D* collider);

  std::shared_ptr<Input::CompositeGestureHandler2D<Input::DragGestureRecognizer>> dragHandler;
  Host::Handle<Logic::Iso::IsoPolyomino> currentPuzzlePiece;
  Host::Handle<PuzzlePieceShelfCellView> cellView;
  float horizontalDistanceDraggedSincePossible = 0;
  bool dragFromShelfBegan = false;
  bool piecePlaced = false;
  bool handlerEnabled_ = false;
  bool registered_ = false;
};

}  // namespace Velmora::UI

/*
 * Moves its object along with the primary pointer while a press that began on the object lasts,
 * raising onDrag as it goes and onDragReleased once at the end.
 */
#include "ui/travelpath/DragObject.h"

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "ui/travelpath/EditorPointer.h"

HOST_REGISTER_COMPONENT(Velmora::UI::DragObject)

namespace Velmora::UI {

void DragObject::Describe(Host::ComponentSchema<DragObject>& s) {
  s.Field("onDrag", &DragObject::onDrag);
  s.Field("onDragReleased", &DragObject::onDragReleased);
}

void DragObject::Update() {
  const auto touch = EditorPointer::Primary();
  if (!touch) {
    // A vanished pointer counts as a release, and the flag drops first so listeners find
    // IsDragging() false.
    if (dragging_) {
      dragging_ = false;
      onDragReleased.Invoke();
    }
    return;
  }
  const Host::Vector3 world = EditorPointer::WorldPosition(*touch);
  if (touch->phase == Host::TouchPhase::Began) dragging_ = EditorPointer::IsOver(*this, world);
  if (!dragging_) return;
  if (touch->phase == Host::TouchPhase::Ended || touch->phase == Host::TouchPhase::Canceled) {
    dragging_ = false;
    onDragReleased.Invoke();
    return;
  }
  transform().SetPosition(world);
  onDrag.Invoke();
}

}  // namespace Velmora::UI

// Lets the mouse (finger 0) drag a node of the path editor: a press on the node's 2D collider takes
// it, every move puts it at the pointer's world position (z = 0) through the main camera and raises
// onDrag, and the release raises onDragReleased.
#pragma once

#include "host/objects/Component.h"
#include "host/scenes/SceneEvent.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::UI {

class DragObject : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<DragObject>& s);

  bool IsDragging() const { return dragging_; }

  void Update() override;

  Host::SceneEvent onDrag;
  Host::SceneEvent onDragReleased;

 private:
  bool dragging_ = false;
};

}  // namespace Velmora::UI

// An object's place in iso space: its iso position (x, y up, z; tiles on whole coordinates) and iso
// size. The iso position is authoritative; the object's world position follows it through
// IsoProjection whenever it is set and at every depth-sort pass.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

class IsoTransform : public Component {
 public:
  static void Describe(ComponentSchema<IsoTransform>& s);

  Vector3 Position() const { return position; }
  void SetPosition(Vector3 iso);
  Vector3 Size() const { return size; }
  void SetSize(Vector3 s) { size = s; }
  // Writes the world position from the iso position.
  void SyncWorld();

  void Awake() override { SyncWorld(); }

  // The depth-sort pass writes this: 0 is drawn first (farthest back).
  int depthOrder = 0;

  Vector3 position{};     // iso space
  Vector3 size{1, 1, 1};  // iso units
};

}  // namespace Host

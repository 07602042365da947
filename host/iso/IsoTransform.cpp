// Iso transforms.
#include "host/iso/IsoTransform.h"

#include "host/iso/IsoProjection.h"
#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"

// Registers the iso transform and its two described fields, and carries its iso position over to
// the owner's world position.
HOST_REGISTER_COMPONENT(Host::IsoTransform)

namespace Host {

void IsoTransform::Describe(ComponentSchema<IsoTransform>& s) {
  s.Field("position", &IsoTransform::position);
  s.Field("size", &IsoTransform::size);
}

void IsoTransform::SetPosition(Vector3 iso) {
  position = iso;
  SyncWorld();
}

void IsoTransform::SyncWorld() {
  // Without an owner there is no world transform to write.
  if (gameObject()) transform().SetPosition(IsoProjection::IsoToWorld(position));
}

}  // namespace Host

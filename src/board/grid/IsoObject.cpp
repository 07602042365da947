// Iso objects.
#include "board/grid/IsoObject.h"

#include "host/objects/GameObject.h"

namespace Velmora::Logic::Iso {

// Reads and writes an object's place and size through its iso transform. The setters add that
// component when it is absent; the getters fall back to a default and add nothing.
Host::IsoTransform* IsoObject::EnsureIsoTransform() {
  auto* iso = GetComponent<Host::IsoTransform>();
  return iso ? iso : gameObject()->AddComponent<Host::IsoTransform>();
}

Host::Vector3 IsoObject::IsoPosition() const {
  const auto* iso = GetComponent<Host::IsoTransform>();
  return iso ? iso->position : Host::Vector3{};
}

void IsoObject::SetIsoPosition(Host::Vector3 p) { EnsureIsoTransform()->SetPosition(p); }

Host::Vector3 IsoObject::Size() const {
  const auto* iso = GetComponent<Host::IsoTransform>();
  return iso ? iso->size : Host::Vector3::one();
}

void IsoObject::SetSize(Host::Vector3 s) { EnsureIsoTransform()->SetSize(s); }

int IsoObject::CompareTo(const IsoObject* other) const {
  if (!other) return 1;
  const Host::Vector3 a = IsoPosition(), b = other->IsoPosition();
  // From (5, 0, 1) and (0, 0, 2) the first sorts lower: y ties and z decides before x.
  if (a.y != b.y) return a.y < b.y ? -1 : 1;
  if (a.z != b.z) return a.z < b.z ? -1 : 1;
  if (a.x != b.x) return a.x < b.x ? -1 : 1;
  return 0;
}

}  // namespace Velmora::Logic::Iso

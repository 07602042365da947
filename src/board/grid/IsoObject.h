// Base of tiles and piece cells: an object placed in iso space through its iso transform, ordered by
// iso y, then z, then x (ascending), and equal only to itself.
#pragma once

#include "host/iso/IsoTransform.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Velmora::Logic::Iso {

class IsoObject : public Host::Component {
 public:
  // The iso position (x, y up, z); (0, 0, 0) without an iso transform.
  Host::Vector3 IsoPosition() const;
  void SetIsoPosition(Host::Vector3 iso);
  Host::Vector3 Size() const;
  void SetSize(Host::Vector3 size);

  // -1, 0 or 1; null sorts first (anything compares greater than null).
  int CompareTo(const IsoObject* other) const;
  bool Equals(const IsoObject* other) const { return other == this; }

 protected:
  Host::IsoTransform* EnsureIsoTransform();
};

}  // namespace Velmora::Logic::Iso

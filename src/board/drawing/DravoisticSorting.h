// The board's depth-sorting strategy: after the iso sort has placed a transform that belongs to a
// piece on a grid with a lifted selection, the piece re-applies its own layers and orders on top.
// Tiles, decorations and pieces off a grid keep the sort's order.
#pragma once

#include "host/objects/Component.h"

namespace Host {
class IsoTransform;
}

namespace Velmora::Logic::Iso {

class DravoisticSorting : public Host::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // The per-transform step (the iso sort calls it for each transform it placed).
  void ResolveTransform(Host::IsoTransform& transform);
};

}  // namespace Velmora::Logic::Iso

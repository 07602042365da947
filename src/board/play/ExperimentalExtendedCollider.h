// Switches the object carrying a piece's extended collider on or off to match the configuration's
// enableExtendedPieceColliders, the switch that puts the board drag into its extended mode.
#pragma once

#include "host/objects/Component.h"

namespace Velmora::Logic::Iso {

class ExperimentalExtendedCollider : public Host::Component {
 public:
  // Without a configuration the object stays as it is.
  void Awake() override;
};

}  // namespace Velmora::Logic::Iso

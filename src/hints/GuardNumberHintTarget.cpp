/*
 * Moves the inherited target point from the number to its cell.
 */
#include "hints/GuardNumberHintTarget.h"

#include "host/iso/IsoProjection.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Puzzle::Hints {

Host::Vector3 GuardNumberHintTarget::CalculateWorldPos() const {
  // The offset is added before projecting because it is in iso units: iso y 2 becomes 1.6.
  return Host::IsoProjection::IsoToWorld(IsoPosition() + IsoCellCenterOffset);
}

void GuardNumberHintTarget::Describe(Host::ComponentSchema<GuardNumberHintTarget>&) {}

}  // namespace Velmora::Puzzle::Hints

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Hints::GuardNumberHintTarget)

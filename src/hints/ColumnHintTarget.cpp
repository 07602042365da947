/*
 * Registers the column target and exposes its column number to authored data; naming, placement
 * and tracking are inherited.
 */
#include "hints/ColumnHintTarget.h"

#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Puzzle::Hints {

void ColumnHintTarget::Describe(Host::ComponentSchema<ColumnHintTarget>& s) { s.Field("columnId", &ColumnHintTarget::columnId); }

}  // namespace Velmora::Puzzle::Hints

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Hints::ColumnHintTarget)

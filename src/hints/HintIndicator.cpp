#include "hints/HintIndicator.h"

#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Puzzle::Hints {

void HintIndicator::Describe(Host::ComponentSchema<HintIndicator>& s) {
  s.Field("AllHintsPurchases", &HintIndicator::AllHintsPurchases);
  s.Method("OnClick", &HintIndicator::OnClick);
}

}  // namespace Velmora::Puzzle::Hints

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Hints::HintIndicator)

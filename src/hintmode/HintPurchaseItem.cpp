/*
 * Binds the item view's five handles to field names and registers the class as a component; the
 * item's logic lives in its controller.
 */
#include "hintmode/HintPurchaseItem.h"

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"

namespace Velmora::Puzzle::Hints {

// Each string is the name its field is bound under, so it must match what the authored data uses.
void HintPurchaseItem::Describe(Host::ComponentSchema<HintPurchaseItem>& s) {
  s.Field("titleLabel", &HintPurchaseItem::titleLabel);
  s.Field("descriptionLabel", &HintPurchaseItem::descriptionLabel);
  s.Field("costLabel", &HintPurchaseItem::costLabel);
  s.Field("butterflyImage", &HintPurchaseItem::butterflyImage);
  s.Field("purchaseButton", &HintPurchaseItem::purchaseButton);
}

}  // namespace Velmora::Puzzle::Hints

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Hints::HintPurchaseItem)

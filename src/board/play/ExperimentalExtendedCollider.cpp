// The extended collider's switch.
#include "board/play/ExperimentalExtendedCollider.h"

#include "board/play/PlayConfig.h"
#include "framework/CommonSettings.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Logic::Iso {

// Applies the configuration's collider switch to its own object once, on Awake; a later change to
// the setting is not picked up by this code.
void ExperimentalExtendedCollider::Awake() {
  if (const CommonSettings* settings = PlayConfig::Active()) gameObject()->SetActive(settings->enableExtendedPieceColliders);
}

}  // namespace Velmora::Logic::Iso

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::ExperimentalExtendedCollider)

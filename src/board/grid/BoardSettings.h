// The switches of the active configuration that the board reads at every use. The configuration
// owner answers the IBoardSettings request; without a provider both count as off.
#pragma once

namespace Velmora::Logic::Iso {

struct BoardSettings {
  bool enableSmartStacking = false;
  bool enableAlternateSolutions = false;
};

}  // namespace Velmora::Logic::Iso

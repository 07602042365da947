// The two material property blocks every piece shares (selected, not selected) and the names of
// the shader properties that make the selected piece pulse.
#pragma once

#include "host/math/Color.h"
#include "host/render/MaterialPropertyBlock.h"

namespace Velmora::Logic::Iso {

class PuzzlePieceMaterialHelper {
 public:
  static constexpr const char* Selected = "_Selected";
  static constexpr const char* PulseTimeStart = "_PulseTimeStart";
  static constexpr const char* HighlightColor = "_HighlightColor";

  static Host::MaterialPropertyBlock& UnselectedMatPropBlock();
  static Host::MaterialPropertyBlock& SelectedMatPropBlock();
  static void SetSelectedProperties(float pulseStartTime, Host::Color color);
};

}  // namespace Velmora::Logic::Iso

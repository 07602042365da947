// Buzzes the handheld device once for every refused action on the board, while the player's
// vibration setting is on.
#pragma once

#include "host/objects/Component.h"

namespace Velmora::Logic::Iso {

class VibrateOnInvalidPlacement : public Host::Component {
 public:
  bool IsVibrationEnabled() const { return _enabled; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnEnableVibrate(bool enable) { _enabled = enable; }
  void OnIllegalPlacement();

  bool _enabled = false;
  bool registered_ = false;
};

}  // namespace Velmora::Logic::Iso

// The configuration switches board interaction reads, from whichever configuration answers on the bus.
#pragma once

namespace Velmora {
struct CommonSettings;
}

namespace Velmora::Logic::Iso {

class PlayConfig {
 public:
  // The active configuration's common settings; null when no configuration answers.
  static const CommonSettings* Active();
  // The main (start-up) configuration's common settings; null when none answers.
  static const CommonSettings* Main();
};

}  // namespace Velmora::Logic::Iso

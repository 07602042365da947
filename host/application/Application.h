// Facts about the running application that the game reports, such as its version text.
#pragma once

#include <string>

namespace Host {

class Application {
 public:
  // The build's version text; "0.1.0" until the app sets the real one at start.
  static const std::string& version();
  static void SetVersion(std::string version);
  // The process's resident memory (VmRSS) in kilobytes; -1 where the system does not tell.
  static long ResidentMemoryKilobytes();
};

}  // namespace Host

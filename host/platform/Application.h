// Facts about the running application and the few things it asks of the operating system.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Host {

class UrlOpener;

class Application {
 public:
  // The game's version text ("1.4.2"); the build sets it, tests may too.
  static const std::string& version();
  static void SetVersion(std::string version);

  // Opens a web address in the system's browser. Only http and https addresses are opened; anything
  // else is refused with an error line. Returns whether the opener accepted it.
  static bool OpenURL(std::string_view url);
  // Replaces how addresses are opened (tests install a RecordingUrlOpener); null restores the system one.
  static void SetUrlOpener(std::shared_ptr<UrlOpener> opener);
};

}  // namespace Host

// Opens web addresses in the system's browser (the application's version lives in host/application).
#pragma once

#include <memory>
#include <string_view>

namespace Host {

class UrlOpener;

class Browser {
 public:
  // Only http and https addresses are opened; anything else is refused with an error line. Returns
  // whether the opener accepted it.
  static bool OpenURL(std::string_view url);
  // Replaces how addresses are opened (tests install a RecordingUrlOpener); null restores the system one.
  static void SetUrlOpener(std::shared_ptr<UrlOpener> opener);
};

}  // namespace Host

// Where the game finds the installed analytics service. Without one, every event answers NotInitialized.
#pragma once

#include <memory>

#include "host/analytics/IAnalyticsService.h"

namespace Host {

class Analytics {
 public:
  // The app installs the local file service at start; tests install a capture service.
  static void Install(std::shared_ptr<IAnalyticsService> service);
  static IAnalyticsService& Service();
};

}  // namespace Host

// The installed analytics service, reset between tests.
#include "host/analytics/Analytics.h"

#include "host/core/Statics.h"

namespace Host {

namespace {
// Stands in when no service is installed, so callers get a usable object and need no null check.
class NotInstalledAnalytics : public IAnalyticsService {
 public:
  AnalyticsResult Send(const AnalyticsEvent&) override { return AnalyticsResult::NotInitialized; }
};

std::shared_ptr<IAnalyticsService>& Installed() {
  static std::shared_ptr<IAnalyticsService> installed;
  // Registered once, on first use.
  static StaticReset reset([] { installed.reset(); });
  return installed;
}
}  // namespace

void Analytics::Install(std::shared_ptr<IAnalyticsService> service) { Installed() = std::move(service); }

IAnalyticsService& Analytics::Service() {
  static NotInstalledAnalytics notInstalled;
  auto& installed = Installed();
  // An empty pointer selects the fallback, so installing null uninstalls. Fetch the reference
  // afresh after an install or reset.
  return installed ? *installed : notInstalled;
}

}  // namespace Host

// Analytics for tests: keeps every accepted event in memory and can be told to fail.
#pragma once

#include <vector>

#include "host/analytics/IAnalyticsService.h"

namespace Host {

class CaptureAnalytics : public IAnalyticsService {
 public:
  AnalyticsResult Send(const AnalyticsEvent& event) override;

  // The next `count` events answer `result` and are not kept.
  void FailNext(AnalyticsResult result, int count = 1);
  // Every following event answers `result` (Ok: accept again).
  void FailAll(AnalyticsResult result);

  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  int Attempts() const { return attempts_; }
  void Clear() { events_.clear(); }

 private:
  std::vector<AnalyticsEvent> events_;
  int attempts_ = 0;
  AnalyticsResult failNextResult_ = AnalyticsResult::Ok;
  int failNextCount_ = 0;
  AnalyticsResult failAllResult_ = AnalyticsResult::Ok;
};

}  // namespace Host

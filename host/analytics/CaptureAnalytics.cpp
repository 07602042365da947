// Keeps accepted events; injected failures answer before anything is kept.
#include "host/analytics/CaptureAnalytics.h"

namespace Host {

// Counts each attempt, then lets a FailNext countdown answer before the lasting FailAll result,
// and that before the validity check; only events that get past these are kept.
AnalyticsResult CaptureAnalytics::Send(const AnalyticsEvent& event) {
  ++attempts_;
  if (failNextCount_ > 0) {
    --failNextCount_;
    return failNextResult_;
  }
  if (failAllResult_ != AnalyticsResult::Ok) return failAllResult_;
  if (!event.IsValid()) return AnalyticsResult::InvalidData;
  events_.push_back(event);
  return AnalyticsResult::Ok;
}

// A new call replaces a countdown still running; it does not add to it.
void CaptureAnalytics::FailNext(AnalyticsResult result, int count) {
  failNextResult_ = result;
  failNextCount_ = count;
}

void CaptureAnalytics::FailAll(AnalyticsResult result) { failAllResult_ = result; }

}  // namespace Host

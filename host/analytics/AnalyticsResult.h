// What an analytics service answers for one event.
#pragma once

namespace Host {

enum class AnalyticsResult {
  Ok,
  NotInitialized,  // no analytics service is installed
  InvalidData,     // an empty event or parameter name
  WriteFailed,     // the service could not store or send the event
};

// The result's name ("Ok", "WriteFailed", ...), as logs show it.
const char* ToText(AnalyticsResult result);

}  // namespace Host

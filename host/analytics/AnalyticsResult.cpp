// Names of the analytics results.
#include "host/analytics/AnalyticsResult.h"

namespace Host {

// Gives each analytics result its own name for logs; a value outside the enum falls past the
// switch to "Unknown".
const char* ToText(AnalyticsResult result) {
  switch (result) {
    case AnalyticsResult::Ok: return "Ok";
    case AnalyticsResult::NotInitialized: return "NotInitialized";
    case AnalyticsResult::InvalidData: return "InvalidData";
    case AnalyticsResult::WriteFailed: return "WriteFailed";
  }
  return "Unknown";
}

}  // namespace Host

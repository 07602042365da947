// Appends one JSON line per event; any file-system failure is answered, never thrown.
#include "host/analytics/LocalFileAnalytics.h"

#include <fstream>
#include <system_error>

namespace Host {

// Appends events to one file whose path is fixed at construction, joined from the folder_ member
// because the parameter has been moved from by then. Send opens the file anew for each event.
LocalFileAnalytics::LocalFileAnalytics(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / FileName) {}

AnalyticsResult LocalFileAnalytics::Send(const AnalyticsEvent& event) {
  if (!event.IsValid()) return AnalyticsResult::InvalidData;
  std::error_code error;
  // A folder that already exists sets no error, so the error code is tested and not the return
  // value.
  std::filesystem::create_directories(folder_, error);
  if (error || !std::filesystem::is_directory(folder_, error)) return AnalyticsResult::WriteFailed;
  std::ofstream out(file_, std::ios::out | std::ios::app | std::ios::binary);
  if (!out) return AnalyticsResult::WriteFailed;
  out << event.ToJsonLine() << '\n';
  // Flushing brings a failed write into the stream's state before the answer is taken from it.
  out.flush();
  return out ? AnalyticsResult::Ok : AnalyticsResult::WriteFailed;
}

}  // namespace Host

// Analytics kept on the device: each event appended as one JSON line to analytics.jsonl in a folder.
#pragma once

#include <filesystem>

#include "host/analytics/IAnalyticsService.h"

namespace Host {

class LocalFileAnalytics : public IAnalyticsService {
 public:
  static constexpr const char* FileName = "analytics.jsonl";

  // The folder is made on the first event if it does not exist yet.
  explicit LocalFileAnalytics(std::filesystem::path folder);

  const std::filesystem::path& FilePath() const { return file_; }
  AnalyticsResult Send(const AnalyticsEvent& event) override;

 private:
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

}  // namespace Host

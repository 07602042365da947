// The platform's achievement service as the native-services plug-in offers it: progress reports by
// global id, answered later (or at once) on the main thread with a success flag and an error text.
// Without an installed backend, reports go to the simulated platform's game services when it has
// them (NativeServices), and are refused at once otherwise.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Host {

class NativeAchievements {
 public:
  using Completion = std::function<void(bool success, const std::string& error)>;

  class Backend {
   public:
    virtual ~Backend() = default;
    // percent 0 to 100. The backend calls done at most once; it may never call it.
    virtual void ReportProgress(const std::string& globalId, double percent, Completion done) = 0;
  };

  static constexpr const char* NoServiceError = "No platform achievement service in this build.";

  static void ReportProgress(const std::string& globalId, double percent, Completion done);
  // Tests and platform builds install theirs; reset with the other statics.
  static void Install(std::shared_ptr<Backend> backend);
  static bool HasBackend();
};

}  // namespace Host

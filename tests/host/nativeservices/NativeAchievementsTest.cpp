// Progress reports reach the installed backend; without one they are refused at once.
#include <gtest/gtest.h>

#include "host/nativeservices/NativeAchievements.h"

namespace {

// Stands in for a platform backend that notes what it was sent and answers inside the call, so the
// test can compare a refused report with a delivered one.
class Recorder : public Host::NativeAchievements::Backend {
 public:
  void ReportProgress(const std::string& globalId, double percent, Host::NativeAchievements::Completion done) override {
    // The cast drops the decimals: 100.0 is kept as "100", not "100.000000".
    seen = globalId + " " + std::to_string(static_cast<int>(percent));
    if (done) done(true, {});
  }
  std::string seen;
};

TEST(NativeAchievements, ReportsGoToTheBackendOrAreRefused) {
  std::string answer = "none";
  auto keep = [&](bool success, const std::string& error) { answer = success ? "ok" : error; };
  // The refusal has to be checked before Install, since no step here takes a backend out again.
  EXPECT_FALSE(Host::NativeAchievements::HasBackend());
  Host::NativeAchievements::ReportProgress("a", 100, keep);
  EXPECT_EQ(answer, Host::NativeAchievements::NoServiceError);

  auto recorder = std::make_shared<Recorder>();
  Host::NativeAchievements::Install(recorder);
  Host::NativeAchievements::ReportProgress("b", 100, keep);
  EXPECT_EQ(recorder->seen, "b 100");
  EXPECT_EQ(answer, "ok");
  Host::NativeAchievements::ReportProgress("c", 50, nullptr);  // no completion wanted: nothing breaks
}

}  // namespace

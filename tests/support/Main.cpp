// The test runner: every test starts with fresh statics and an empty log capture.
#include <gtest/gtest.h>

#include "host/core/Log.h"
#include "host/core/Statics.h"

namespace {
class FreshStatics : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Host::Statics::ResetAll();
    Host::Log::ClearCaptured();
  }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  Host::Log::SetCapture(true);
  Host::Log::SetMinimumEchoLevel(Host::LogLevel::Warning);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);
  return RUN_ALL_TESTS();
}

// The test runner: every test starts with fresh statics, an empty log capture and a data folder of
// its own, so no test reads or writes the player's real saves.
#include <gtest/gtest.h>

#include <memory>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/storage/DataFolder.h"
#include "support/TempFolder.h"

namespace {
class FreshStatics : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Host::Statics::ResetAll();
    Host::Log::ClearCaptured();
    data_ = std::make_unique<Testing::TempFolder>();
    Host::DataFolder::Use(data_->path());
  }
  void OnTestEnd(const ::testing::TestInfo&) override { data_.reset(); }

  std::unique_ptr<Testing::TempFolder> data_;
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  Host::Log::SetCapture(true);
  Host::Log::SetMinimumEchoLevel(Host::LogLevel::Warning);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);
  return RUN_ALL_TESTS();
}

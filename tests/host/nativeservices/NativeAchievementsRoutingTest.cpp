// Achievement reports reach the simulated platform when no backend of their own is installed.
#include <gtest/gtest.h>

#include "host/nativeservices/NativeAchievements.h"
#include "host/nativeservices/NativeServices.h"
#include "support/WorldFixture.h"

namespace {

// Reports achievements with no backend installed and watches when the completion is called: inside
// the call if game services are unavailable, on a later frame if they are configured.
class NativeAchievementsRouting : public Testing::WorldFixture {};

// Relies on settings without game services, so nothing is configured here.
TEST_F(NativeAchievementsRouting, WithoutGameServicesReportsAreRefusedAtOnce) {
  std::string error;
  bool answered = false;
  Host::NativeAchievements::ReportProgress("ACH_1", 100.0, [&](bool ok, const std::string& e) {
    answered = true;
    EXPECT_FALSE(ok);
    error = e;
  });
  EXPECT_TRUE(answered);
  EXPECT_EQ(error, Host::NativeAchievements::NoServiceError);
}

TEST_F(NativeAchievementsRouting, WithGameServicesReportsGoToThePlatformLater) {
  Host::NativeServicesSettings settings;
  settings.gameServicesAvailable = true;
  // Already signed in, so the report needs no Authenticate call before it.
  settings.authenticatedAtStart = true;
  settings.deviceFolder = testing::TempDir() + "velmora-native-device";
  settings.serverFolder = testing::TempDir() + "velmora-native-server";
  Host::NativeServices::Configure(settings);
  bool answered = false;
  Host::NativeAchievements::ReportProgress("ACH_1", 100.0, [&](bool, const std::string&) { answered = true; });
  EXPECT_FALSE(answered) << "platform answers arrive on a later frame";
  // The completion writes to a local by reference, so its frames have to run before the test
  // returns.
  Frames(3);
  EXPECT_TRUE(answered);
}

}  // namespace

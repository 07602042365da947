// The banner's title, icon and error for one achievement, and the blank state after recycling.
#include <gtest/gtest.h>

#include "achievements/AchievementDataAccessor.h"
#include "src/achievements/AchievementsFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Achievements;

// Takes an accessor through Initialize, Recycle and an image answer, with the fixture's service
// deciding which title it shows. The local service gives the authored title; an external one gives
// its own title when it holds the id, and otherwise the authored title together with an error.
// With the manager destroyed the authored title shows and no error is set.
class AchievementDataAccessorTest : public Testing::AchievementsFixture {};

TEST_F(AchievementDataAccessorTest, TitleAndErrorByPlatform) {
  struct Case {
    const char* label;
    bool external;
    bool described;
    const char* title;
    const char* error;  // nullptr: none
  };
  const Case cases[] = {
      {"local service", false, false, "speedy title", nullptr},
      {"platform with description", true, true, "Speedy!", nullptr},
      {"platform without description", true, false, "speedy title",
       "Game service supports external achievements, but the description for achievement (speedy) could not be found."},
  };
  for (const auto& c : cases) {
    // The cases share one service, so flag and titles are set anew; a "Speedy!" left from the
    // second row would hide the missing description in the third.
    service->external = c.external;
    service->titles.clear();
    if (c.described) service->titles["speedy"] = "Speedy!";
    AchievementDataAccessor accessor;
    EXPECT_FALSE(accessor.Available);
    accessor.Initialize(Make("speedy"));
    EXPECT_TRUE(accessor.Available) << c.label;
    EXPECT_EQ(accessor.DisplayTitle(), c.title) << c.label;
    EXPECT_EQ(accessor.Error.value_or("(none)"), c.error ? c.error : "(none)") << c.label;
  }
}

TEST_F(AchievementDataAccessorTest, RecycleClearsEverything) {
  service->external = true;
  AchievementDataAccessor accessor;
  // No title is set for x, so the external service leaves an error here and Recycle has one to
  // clear.
  accessor.Initialize(Make("x"));
  accessor.Recycle();
  EXPECT_FALSE(accessor.Available);
  EXPECT_FALSE(accessor.Error);
  EXPECT_FALSE(accessor.SourceAchievement);
  EXPECT_EQ(accessor.DisplayTitle(), "");
  // Available means the image question is settled, not that an image came: null with an error text
  // still sets it.
  accessor.OnGetImageCompleted(nullptr, "no image");
  EXPECT_TRUE(accessor.Available);
  EXPECT_EQ(accessor.Error.value_or(""), "no image");
}

TEST_F(AchievementDataAccessorTest, WithoutSavePipelineTheAuthoredTitleShows) {
  world->DestroyImmediate(manager->gameObject());
  AchievementDataAccessor accessor;
  accessor.Initialize(Make("alone"));
  EXPECT_EQ(accessor.DisplayTitle(), "alone title");
  EXPECT_FALSE(accessor.Error);
}

}  // namespace

// Authored achievements read from small JSON fixtures: kinds, shared tiers, and broken entries.
#include <gtest/gtest.h>

#include "achievements/AchievementAchievement.h"
#include "achievements/AchievementLoader.h"
#include "achievements/TieredSpeedAchievement.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"

namespace {

using namespace Velmora::Achievements;

// Loads authored achievements by resource path from the fixtures folder and checks the object, its
// references and the log. The kind named in the entry decides the class created, and references to
// other achievements are resolved through the same loader, so one path yields one shared object. A
// bad reference costs just that reference, while an unknown kind or a missing id costs the whole
// achievement.
class AchievementLoaderTest : public ::testing::Test {
 protected:
  // The test framework builds the fixture anew for each test, so the root is added before any path
  // is loaded.
  AchievementLoaderTest() { Host::Resources::AddRoot(VELMORA_FIXTURES_DIR); }
};

TEST_F(AchievementLoaderTest, KindsFieldsAndSharedTiers) {
  const auto speed = std::dynamic_pointer_cast<const TieredSpeedAchievement>(AchievementLoader::Load("Achievements/Speed30"));
  ASSERT_TRUE(speed);
  EXPECT_EQ(speed->id, "velmora.speed30");
  EXPECT_EQ(speed->displayName, "Swift");
  EXPECT_EQ(speed->timeInMinutes, 30.0f);
  ASSERT_EQ(speed->lowerTierAchievements.size(), 1u);
  // Compares pointers, not contents: the tier inside Speed30 and a direct load must be the same
  // object.
  EXPECT_EQ(speed->lowerTierAchievements[0], AchievementLoader::Load("Achievements/Speed60")) << "one object per path";

  const auto listed = AchievementLoader::LoadList(std::vector<std::string>{"Achievements/Plain", "Achievements/Speed60"}, "test");
  ASSERT_EQ(listed.size(), 2u);
  // The list keeps the order of its paths, and its second entry is again the object that Speed30
  // refers to.
  EXPECT_EQ(listed[1], speed->lowerTierAchievements[0]);

  const auto plain = AchievementLoader::Load("Achievements/Plain");
  ASSERT_TRUE(plain);
  const auto& plainAchievement = *plain;  // a plain reference, so typeid evaluates nothing
  // Asks for the exact class; a dynamic cast would also accept a derived kind.
  EXPECT_EQ(typeid(plainAchievement), typeid(Achievement));
}

TEST_F(AchievementLoaderTest, BrokenEntriesAreLoggedAndDropped) {
  const auto meta = std::dynamic_pointer_cast<const AchievementAchievement>(AchievementLoader::Load("Achievements/Meta"));
  ASSERT_TRUE(meta);
  // The valid prerequisite survives its broken neighbours, and the achievement itself still loads.
  EXPECT_EQ(meta->prerequisiteAchievements.size(), 1u) << "missing, non-text and unsafe paths are dropped";
  EXPECT_TRUE(Host::Log::Contains("Achievement list in 'Achievements/Meta' holds 5, which is not a resource path; it is dropped"));
  EXPECT_TRUE(Host::Log::Contains(
      "Achievement list in 'Achievements/Meta' holds \"../Secrets\", which is not a resource path; it is dropped"));

  struct Case {
    const char* path;
    const char* line;
  };
  const Case cases[] = {
      {"Achievements/UnknownKind", "Achievement 'Achievements/UnknownKind' has the unknown kind \"GoldenAchievement\"; it is not loaded"},
      {"Achievements/NoId", "Achievement 'Achievements/NoId' has no \"id\"; it is not loaded"},
  };
  for (const auto& c : cases) {
    // Here nothing usable remains, so the result is null and the log line tells why.
    EXPECT_EQ(AchievementLoader::Load(c.path), nullptr) << c.path;
    EXPECT_TRUE(Host::Log::Contains(c.line)) << "expected: " << c.line;
  }
}

TEST_F(AchievementLoaderTest, SelfReferenceIsDropped) {
  const auto loop = std::dynamic_pointer_cast<const TieredAchievement>(AchievementLoader::Load("Achievements/Loop"));
  ASSERT_TRUE(loop);
  // The achievement loads without the tier. Had it kept a shared pointer to itself, its reference
  // count could never reach zero and it would never be freed.
  EXPECT_TRUE(loop->lowerTierAchievements.empty());
  EXPECT_TRUE(Host::Log::Contains("Achievement 'Achievements/Loop' refers back to itself; the reference is dropped"));
}

}  // namespace

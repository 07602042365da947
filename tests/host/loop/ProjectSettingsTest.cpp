// The project's tag, layer and sorting-layer tables as authored in assets/Project.json.
#include <gtest/gtest.h>

#include "host/loop/ProjectSettings.h"

namespace {

TEST(ProjectSettings, ReadsTheAuthoredTables) {
  EXPECT_TRUE(Host::ProjectSettings::IsTag("MainCamera"));
  EXPECT_TRUE(Host::ProjectSettings::IsTag("GameController"));
  // Tag names are matched with case.
  EXPECT_FALSE(Host::ProjectSettings::IsTag("maincamera"));
  EXPECT_EQ(Host::ProjectSettings::NameToLayer("UI"), 5);
  EXPECT_EQ(Host::ProjectSettings::NameToLayer("Board"), 8);
  // An unknown layer gives -1, which must be checked before it is used as a shift count.
  EXPECT_EQ(Host::ProjectSettings::NameToLayer("Nowhere"), -1);
  // Each name sets the bit of its layer: 1 + 32 = 33.
  EXPECT_EQ(Host::ProjectSettings::GetMask({"Default", "UI"}), (1 << 0) | (1 << 5));
  EXPECT_TRUE(Host::ProjectSettings::IsSortingLayer("Active"));
  // Only the relative order is pinned, so other sorting layers may be added around these.
  EXPECT_LT(Host::ProjectSettings::SortingLayerIndex("SubActive"), Host::ProjectSettings::SortingLayerIndex("Active"));
}

}  // namespace

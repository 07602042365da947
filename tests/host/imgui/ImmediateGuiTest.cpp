// The immediate-mode interface record: what a pass drew, clicks by label, drawers per pass.
#include <gtest/gtest.h>

#include "host/imgui/ImmediateGui.h"
#include "host/loop/World.h"

namespace {

using Host::ImmediateGui;

TEST(ImmediateGui, RecordsEachPassAndGivesAQueuedClickToTheFirstButtonOfItsLabel) {
  Host::World world;
  ImmediateGui::AttachTo(world);
  ImmediateGui::AttachTo(world);  // once per world
  std::vector<std::string> clicked;
  Host::Action draw([&] {
    ImmediateGui::Box(Host::Rect(0, 0, 200, 100), "Panel");
    ImmediateGui::BeginScrollView(Host::Rect(0, 0, 200, 80));
    if (ImmediateGui::Button(Host::Rect(0, 0, 100, 20), "Go")) clicked.push_back("first Go");
    if (ImmediateGui::Button(Host::Rect(0, 20, 100, 20), "Go")) clicked.push_back("second Go");
    ImmediateGui::EndScrollView();
    ImmediateGui::Label(Host::Rect(0, 90, 100, 10), "caption");
  });
  ImmediateGui::AddDrawer(draw);
  world.Step(1.0f / 60);
  EXPECT_EQ(ImmediateGui::Drawn().size(), 6u);
  EXPECT_EQ(ImmediateGui::ButtonLabels(), (std::vector<std::string>{"Go", "Go"}));
  EXPECT_FALSE(ImmediateGui::Click("Stop")) << "no such button was drawn";
  EXPECT_TRUE(ImmediateGui::Click("Go"));
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);
  EXPECT_EQ(clicked, std::vector<std::string>{"first Go"}) << "one click, one button, one pass";
  ImmediateGui::RemoveDrawer(draw);
  world.Step(1.0f / 60);
  EXPECT_TRUE(ImmediateGui::Drawn().empty());
}

}  // namespace

// The immediate-mode interface record: what a pass drew, clicks by label, drawers per pass.
#include <gtest/gtest.h>

#include "host/imgui/ImmediateGui.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/loop/World.h"
#include "support/QueuedTouchSource.h"

namespace {

using Host::ImmediateGui;

// Checks the record of drawn elements and both ways to press a button: by label from code and by a
// finger through the input source. A button call returns true inside a drawing pass that comes
// after the press, so each test presses, steps the world and then looks at what the drawer noted.
// Drawers stay registered between passes, so each test removes its own at the end.
TEST(ImmediateGui, RecordsEachPassAndGivesAQueuedClickToTheFirstButtonOfItsLabel) {
  Host::World world;
  ImmediateGui::AttachTo(world);
  ImmediateGui::AttachTo(world);  // once per world
  std::vector<std::string> clicked;
  // Held in a variable because RemoveDrawer is given the same action that was added.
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
  // The begin and end of the scroll view count as elements too: box, begin, two buttons, end and
  // label make six.
  EXPECT_EQ(ImmediateGui::Drawn().size(), 6u);
  EXPECT_EQ(ImmediateGui::ButtonLabels(), (std::vector<std::string>{"Go", "Go"}));
  EXPECT_FALSE(ImmediateGui::Click("Stop")) << "no such button was drawn";
  EXPECT_TRUE(ImmediateGui::Click("Go"));
  world.Step(1.0f / 60);
  // The second pass shows that the click was used up and does not go on to the other "Go".
  world.Step(1.0f / 60);
  EXPECT_EQ(clicked, std::vector<std::string>{"first Go"}) << "one click, one button, one pass";
  ImmediateGui::RemoveDrawer(draw);
  // The record is that of the latest pass, so one without the drawer has to run before it is
  // empty.
  world.Step(1.0f / 60);
  EXPECT_TRUE(ImmediateGui::Drawn().empty());
}

// Fingers press panel buttons as they press interface buttons: down and up on the same button,
// within the slop. The panel lays out from the top left; touches come from the bottom left.
TEST(ImmediateGui, APointerPressedAndLiftedOnAButtonClicksItInTheNextPass) {
  Host::World world;
  Host::Screen::SetSize(400, 300);
  auto touches = std::make_shared<Testing::QueuedTouchSource>();
  Host::Input::SetSource(touches);
  ImmediateGui::AttachTo(world);
  std::vector<std::string> clicked;
  Host::Action draw([&] {
    ImmediateGui::BeginScrollView(Host::Rect(10, 50, 200, 80));
    if (ImmediateGui::Button(Host::Rect(0, 0, 100, 20), "Go")) clicked.push_back("first Go");
    if (ImmediateGui::Button(Host::Rect(0, 20, 100, 20), "Go")) clicked.push_back("second Go");
    ImmediateGui::EndScrollView();
  });
  ImmediateGui::AddDrawer(draw);
  world.Step(1.0f / 60);
  // The second "Go" spans x 10..110 and, from the top, 70..90: from the bottom 210..230.
  const Host::Vector2 second{50, 220}, first{50, 240}, nothing{300, 20};
  // 220 from the bottom is 80 from the top, inside 70 to 90. A point on no button gives -1.
  EXPECT_EQ(ImmediateGui::ButtonAt(second.x, second.y), 2);
  EXPECT_EQ(ImmediateGui::ButtonAt(nothing.x, nothing.y), -1);

  struct Case {
    const char* name;
    Host::Vector2 down, up;
    std::vector<std::string> clicked;
  };
  // A drift of 3 still counts as a tap. In the fourth case down and up are the same point, so only
  // the move between them can cancel the click.
  for (const Case& c : {Case{"tap on the second", second, second + Host::Vector2{3, 0}, {"second Go"}},
                        Case{"tap on the first", first, first, {"first Go"}},
                        Case{"down on one, up on the other", first, second, {}},
                        Case{"dragged off and back", second, second, {}},
                        Case{"down on empty screen", nothing, nothing, {}}}) {
    clicked.clear();
    touches->Add(Host::TouchPhase::Began, c.down);
    // Moving up by 60 puts the finger 20 from the top, above the scroll view, which starts at 50.
    if (std::string(c.name) == "dragged off and back") touches->Add(Host::TouchPhase::Moved, c.down + Host::Vector2{0, 60});
    touches->Add(Host::TouchPhase::Ended, c.up);
    // Room for up to three touch events, even at one a frame, and for the pass that takes the
    // click.
    for (int i = 0; i < 4; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(clicked, c.clicked) << c.name;
  }
  ImmediateGui::RemoveDrawer(draw);
  // The input source is shared, so later tests must not go on reading this queue.
  Host::Input::SetSource(nullptr);
}

}  // namespace

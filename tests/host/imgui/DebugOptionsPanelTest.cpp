// The debug options panel: grouping and order, the shown values, the +/- steps within their ranges,
// presses run at the next Update, F1, and the columns a short screen needs.
#include <gtest/gtest.h>

#include "host/imgui/DebugOptionsPanel.h"
#include "host/imgui/ImmediateGui.h"
#include "host/input/Input.h"
#include "host/input/PointerOverInterface.h"
#include "host/input/Screen.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "support/QueuedTouchSource.h"

namespace {

using Host::DebugOption;
using Host::DebugOptionsPanel;
using Kind = DebugOption::Kind;

// Tests the debug panel both as plain calculation and as a live component. Layout, stepping and
// value texts are checked by calling the panel's functions directly, with no frame run. Key and
// touch behaviour needs a stepped world with an input source, and there the result of a press is
// read some frames later. The helpers build options by hand, and number options read and write a
// variable of the test.
DebugOption Make(std::string category, std::string label, std::optional<int> sort, Kind kind = Kind::Action) {
  DebugOption o;
  o.category = std::move(category);
  o.label = std::move(label);
  o.member = o.label.empty() ? "unnamed" : o.label;
  o.sort = sort;
  o.kind = kind;
  return o;
}

DebugOption NumberOption(double minimum, double maximum, double step, double* value) {
  DebugOption o = Make("Numbers", "n", 0, Kind::Number);
  o.minimum = minimum;
  o.maximum = maximum;
  o.step = step;
  // Both functions keep the pointer, so the number must outlive the option.
  o.get = [value] { return *value; };
  o.set = [value](double v) { *value = v; };
  return o;
}

class PanelTest : public ::testing::Test {
 protected:
  PanelTest() {
    // The screen size is shared by all tests, so it is set again for each one.
    Host::Screen::SetSize(1280, 720);
    panel = world.CreateObject("Panel")->AddComponent<DebugOptionsPanel>();
  }
  std::vector<std::string> Shown(int width = 1280, int height = 720) const {
    std::vector<std::string> shown;
    // Options are indented and headings are not, which tells an option with an empty label, shown
    // as two spaces, from a heading.
    for (const auto& row : panel->LayOut(width, height).rows) shown.push_back(row.option ? "  " + row.text : row.text);
    return shown;
  }
  Host::World world;
  // Owned by the world; this pointer is not valid once the panel has been destroyed.
  DebugOptionsPanel* panel = nullptr;
};

// Category A shows the sorting: a-none counts as 0, so a-1 comes first, then a-none, a0 and
// a-second in the order they were added, across both containers.
TEST_F(PanelTest, CategoriesKeepTheirFirstAppearanceAndOptionsSortLowFirstWithNoneAsZero) {
  auto first = std::make_shared<Host::DebugOptionContainer>();
  first->options = {Make("B", "b2", 2),   Make("A", "a-none", std::nullopt), Make("B", "b-1", -1),
                    Make("A", "a-1", -1), Make("B", "", 1, Kind::Toggle),    Make("A", "a0", 0)};
  auto second = std::make_shared<Host::DebugOptionContainer>();
  second->options = {Make("C", "c", std::nullopt), Make("A", "a-second", 0)};
  EXPECT_EQ(DebugOptionsPanel::Service(), panel);
  panel->AddOptionContainer(first);
  panel->AddOptionContainer(second);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"B", "  b-1", "  ", "  b2", "A", "  a-1", "  a-none", "  a0",
                                               "  a-second", "C", "  c"}))
      << "an empty label is a row of its own; equal sort values keep their declared order";
  // The order of categories is worked out from the containers that remain: C now appears before A,
  // because the second container lists it first.
  panel->RemoveOptionContainer(first.get());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"C", "  c", "A", "  a-second"}));
}

TEST(DebugOptionsPanelValues, ShownValuesAndStepsStayWithinTheirRanges) {
  double value = 0;
  const DebugOption scale = NumberOption(0.1, 5, 0.1, &value);
  const DebugOption inches = NumberOption(0.01, 1, 0.01, &value);
  const DebugOption chapter = NumberOption(1, 6, 1, &value);
  struct Case {
    const char* name;
    const DebugOption& option;
    double from;
    int direction;
    double to;
  };
  // The step is added first and the result is then held within the range: -1 plus 0.01 is -0.99,
  // which becomes the minimum 0.01, and 6 plus 1 is 7, which becomes 6.
  for (const Case& c : {Case{"up by a tenth", scale, 0.3, 1, 0.4}, Case{"not below the range", scale, 0.1, -1, 0.1},
                        Case{"not above the range", scale, 5, 1, 5}, Case{"hundredths", inches, 0.05, 1, 0.06},
                        Case{"-1 (absent) steps into the range", inches, -1, 1, 0.01},
                        Case{"whole numbers", chapter, 6, 1, 6}, Case{"whole numbers down", chapter, 3, -1, 2}})
    EXPECT_DOUBLE_EQ(DebugOptionsPanel::Stepped(c.option, c.from, c.direction), c.to) << c.name;
  // Starts at 0, below the minimum, so the first press gives 0.1 and the tenth 1.0.
  double ten = 0;
  for (int i = 0; i < 10; ++i) ten = DebugOptionsPanel::Stepped(scale, ten, 1);
  EXPECT_DOUBLE_EQ(ten, 1.0) << "no drift over many presses";

  // The number of decimals follows the step: two for 0.01, one for 0.1 and none for 1. The options
  // share this variable, so setting it changes what each of them shows.
  value = 0.05;
  EXPECT_EQ(DebugOptionsPanel::ValueText(inches), "0.05");
  // A value outside the range is shown as it is; only stepping brings it inside.
  value = -1;
  EXPECT_EQ(DebugOptionsPanel::ValueText(inches), "-1.00");
  value = 2;
  EXPECT_EQ(DebugOptionsPanel::ValueText(scale), "2.0");
  EXPECT_EQ(DebugOptionsPanel::ValueText(chapter), "2");

  DebugOption type = Make("Story", "", 1, Kind::Choice);
  type.choices = {"Chapter", "Cutscene", "Puzzle"};
  type.get = [&] { return value; };
  // A choice's value is an index into its names. It wraps where a number would stop: 2 plus 1 goes
  // to 0, and 0 minus 1 goes to 2.
  EXPECT_DOUBLE_EQ(DebugOptionsPanel::Stepped(type, 2, 1), 0) << "round the names";
  EXPECT_DOUBLE_EQ(DebugOptionsPanel::Stepped(type, 0, -1), 2);
  EXPECT_EQ(DebugOptionsPanel::ValueText(type), "Puzzle");
  DebugOption toggle = Make("T", "t", 0, Kind::Toggle);
  toggle.get = [&] { return value; };
  // The value is still 2 here, so a toggle shows On for a value other than exactly 1.
  EXPECT_EQ(DebugOptionsPanel::ValueText(toggle), "On");
}

TEST_F(PanelTest, APressRunsAtTheNextUpdateAndF1OpensAndClosesThePanel) {
  int pressed = 0;
  bool on = false;
  auto container = std::make_shared<Host::DebugOptionContainer>();
  DebugOption action = Make("Actions", "Press Me", 0);
  action.invoke = [&] { ++pressed; };
  DebugOption toggle = Make("Actions", "Switch", 1, Kind::Toggle);
  toggle.get = [&] { return on ? 1.0 : 0.0; };
  toggle.set = [&](double v) { on = v != 0; };
  container->options = {action, toggle};
  panel->AddOptionContainer(container);

  auto script = std::make_shared<Host::ScriptedTouchSource>();
  // The frames below are counted against these numbers: still closed after 2, open after 4, and
  // the release at 12 falls within the six frames that end at 14.
  script->AddKeyRelease(3, Host::Key::F1);
  script->AddKeyRelease(12, Host::Key::F1);
  Host::Input::SetSource(script);
  Host::Input::AttachTo(world);
  world.StepFrames(2, 1.0f / 60);
  EXPECT_TRUE(Host::ImmediateGui::Drawn().empty()) << "closed until F1";
  world.StepFrames(2, 1.0f / 60);
  ASSERT_TRUE(panel->IsOpen());
  // A toggle's button carries its state, not its label, so it has to be clicked as "Off" and
  // looked for as "On" afterwards.
  EXPECT_EQ(Host::ImmediateGui::ButtonLabels(), (std::vector<std::string>{"Close", "Press Me", "Off"}));

  Host::ImmediateGui::Click("Press Me");
  // This frame's drawing pass takes the click, but the action waits for the Update of the next
  // frame.
  world.Step(1.0f / 60);
  EXPECT_EQ(pressed, 0) << "not inside the drawing pass";
  world.Step(1.0f / 60);
  EXPECT_EQ(pressed, 1);
  Host::ImmediateGui::Click("Off");
  // Two frames again: one to take the click, one to run the setter and draw the new state.
  world.StepFrames(2, 1.0f / 60);
  EXPECT_TRUE(on);
  EXPECT_NE(Host::ImmediateGui::FindButton("On"), nullptr);
  world.StepFrames(6, 1.0f / 60);
  EXPECT_FALSE(panel->IsOpen()) << "F1 again closed it";

  panel->toggleWithKey = false;
  // Frame 16 is the second of the three frames that follow, so the key does arrive and is ignored.
  script->AddKeyRelease(16, Host::Key::F1);
  world.StepFrames(3, 1.0f / 60);
  EXPECT_FALSE(panel->IsOpen());
}

// A press on the open panel must not also reach the board or the dialogue beneath it.
TEST_F(PanelTest, AFingerOnTheOpenPanelIsOverTheInterfaceAndOneBesideItIsNot) {
  auto container = std::make_shared<Host::DebugOptionContainer>();
  container->options = {Make("Actions", "Press Me", 0)};
  panel->AddOptionContainer(container);
  auto touches = std::make_shared<Testing::QueuedTouchSource>();
  Host::Input::SetSource(touches);
  Host::Input::AttachTo(world);
  const Host::Rect frame = panel->LayOut(1280, 720).frame;
  // The layout measures y from the top and touches from the bottom, hence the subtraction from the
  // height. With a frame.y of 10, a point 20 inside the panel would be at 720 - 30 = 690.
  const Host::Vector2 on{frame.x + 20, 720 - (frame.y + 20)}, beside{frame.x - 20, 720 - (frame.y + 20)};
  struct Case {
    const char* name;
    bool open;
    Host::Vector2 at;
    bool over;
  };
  for (const Case& c : {Case{"on the open panel", true, on, true}, Case{"beside it", true, beside, false},
                        Case{"where the closed panel would be", false, on, false}}) {
    c.open ? panel->Open() : panel->Close();
    // Lets a frame pass in the new state before the finger comes down.
    world.Step(1.0f / 60);
    touches->Add(Host::TouchPhase::Began, c.at, 2);
    world.Step(1.0f / 60);
    EXPECT_EQ(Host::PointerOverInterface::IsOver(2), c.over) << c.name;
  }
  world.Destroy(panel);
  world.Step(1.0f / 60);
  touches->Add(Host::TouchPhase::Began, on, 2);
  world.Step(1.0f / 60);
  EXPECT_FALSE(Host::PointerOverInterface::IsOver(2)) << "gone with the panel";
}

TEST_F(PanelTest, OnAShortScreenTheRowsGoOnInAFurtherColumnAndStayOnScreen) {
  auto container = std::make_shared<Host::DebugOptionContainer>();
  // With two headings this makes 32 rows, too many for one column at a height of 400.
  for (int i = 0; i < 30; ++i)
    container->options.push_back(Make(i < 15 ? "First" : "Second", "Option " + std::to_string(i), i));
  panel->AddOptionContainer(container);
  const auto layout = panel->LayOut(1280, 400);
  float lowest = 0, leftmost = 1e9f;
  for (const auto& row : layout.rows) {
    // A heading has no option and is measured by its caption; an option row is measured by its
    // field.
    const Host::Rect& r = row.option ? row.field : row.caption;
    lowest = std::max(lowest, r.y + r.height);
    leftmost = std::min(leftmost, r.x);
  }
  EXPECT_LE(lowest, 400.f);
  EXPECT_GE(leftmost, layout.frame.x);
  // Two columns of 380 would be exactly 760 wide and would not pass.
  EXPECT_GT(layout.frame.width, 2 * 380.f) << "three columns";
  EXPECT_LE(layout.frame.x + layout.frame.width, 1280.f);
}

}  // namespace

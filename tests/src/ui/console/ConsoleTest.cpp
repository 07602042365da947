// The on-screen console: its lines, styles, and finding its list again after a scene change.
#include <gtest/gtest.h>

#include "host/objects/GameObject.h"
#include "host/ui/ListScroller.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "support/WorldFixture.h"
#include "ui/console/Console.h"
#include "ui/console/ConsoleCellView.h"
#include "ui/console/ConsoleData.h"
#include "ui/console/ConsoleScroller.h"

namespace {

using namespace Velmora::UI::Console;

// Print calls in these tests never name a list; the console has to find the one built here by
// itself.
class ConsoleList : public Testing::WorldFixture {
 protected:
  // Builds the smallest console that works: a 300 by 200 list, a cell with a label to copy from,
  // and the scroller joined to both. The handles are set before the frame is stepped, so the
  // scroller has its list and template when that frame runs.
  ConsoleScroller* MakeConsole() {
    Host::GameObject* view = world->CreateObject("Console");
    view->AddComponent<Host::RectTransform>()->sizeDelta = {300, 200};
    auto* list = view->AddComponent<Host::ListScroller>();
    Host::GameObject* cell = world->CreateObject("Cell", &view->transform());
    cell->AddComponent<Host::RectTransform>();
    auto* label = cell->AddComponent<Host::Text>();
    auto* cellView = cell->AddComponent<ConsoleCellView>();
    cellView->content = Host::Handle<Host::Text>(label);
    // The template sits under the list object itself, so it is switched off to keep it from
    // showing as a line of its own.
    cell->SetActive(false);
    auto* scroller = view->AddComponent<ConsoleScroller>();
    scroller->myScroller = Host::Handle<Host::ListScroller>(list);
    scroller->consoleCellTemplate = Host::Handle<ConsoleCellView>(cellView);
    Frame();
    return scroller;
  }
};

TEST_F(ConsoleList, ListItemsIndentByFourAndHeadersAreBig) {
  // Each level adds four spaces before the dash: level 2 gives 8 spaces and then "- x", level 0
  // gives none.
  EXPECT_EQ(Console::ListItemText("x", 2), "        - x");
  EXPECT_EQ(Console::ListItemText("x", 0), "- x");
  ConsoleScroller* scroller = MakeConsole();
  Console::PrintHeader("Status");
  Console::PrintListItem("x", 2);
  Console::Print("plain");
  ASSERT_EQ(scroller->Lines().size(), 3u);
  EXPECT_FLOAT_EQ(scroller->Lines()[0]->cellHeight(), 25);
  EXPECT_EQ(scroller->Lines()[0]->fontData()->size(), 20);
  EXPECT_EQ(scroller->Lines()[1]->content(), "        - x");
  EXPECT_FLOAT_EQ(scroller->Lines()[1]->cellHeight(), 14);
  // A plain line carries no font data at all, so its look depends on the label being reset when
  // the line is shown.
  EXPECT_EQ(scroller->Lines()[2]->fontData(), nullptr);
  std::vector<std::pair<std::string, int>> shown;
  for (Host::ListScrollerCellView* view : scroller->myScroller.Get()->ActiveCellViews()) {
    auto* label = dynamic_cast<ConsoleCellView*>(view)->content.Get();
    shown.emplace_back(label->text, label->fontSize);
  }
  EXPECT_EQ(shown.front(), (std::pair<std::string, int>{"Status", 20}));
  // Size 14 is the default a label returns to without a style; 20 here would mean the header's
  // size had stuck.
  EXPECT_EQ(shown.back(), (std::pair<std::string, int>{"plain", 14})) << "a reused label loses the header's style";
}

TEST_F(ConsoleList, AnimatedLinesComeEveryFifthOfASecond) {
  ConsoleScroller* scroller = MakeConsole();
  // With true as the second argument only the first line appears at once, and the others wait
  // their turn.
  scroller->AddLines({std::make_shared<ConsoleData>("a"), std::make_shared<ConsoleData>("b"), std::make_shared<ConsoleData>("c")}, true);
  EXPECT_EQ(scroller->Lines().size(), 1u);
  // At 60 frames a second a fifth of a second is 12 frames, so 13 step just past it. The next 13
  // make 26 frames, about 0.43 s, past the second interval but short of a third.
  Frames(13);
  EXPECT_EQ(scroller->Lines().size(), 2u);
  Frames(13);
  EXPECT_EQ(scroller->Lines().size(), 3u);
}

// Mended: the list found on first use went stale once its scene was gone.
TEST_F(ConsoleList, ConsoleFindsTheNewListAfterTheOldOneIsGone) {
  ConsoleScroller* first = MakeConsole();
  Console::Print("one");
  // From here on `first` points to a destroyed object and must not be used. The frame that follows
  // lets the removal finish before the new console is built.
  world->Destroy(first->gameObject());
  Frame();
  ConsoleScroller* second = MakeConsole();
  Console::Print("two");
  EXPECT_EQ(Console::Scroller(), second);
  // One line, not two: "one" went with the old list and is not carried over to the new one.
  ASSERT_EQ(second->Lines().size(), 1u);
  EXPECT_EQ(second->Lines()[0]->content(), "two");
}

}  // namespace

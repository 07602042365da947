// The virtualised list: which entries are in view, reuse of cell views, reloads, jumps, an empty
// source and finger drags.
#include <gtest/gtest.h>

#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/IListScrollerDataSource.h"
#include "host/ui/Image.h"
#include "host/ui/ListScroller.h"
#include "host/ui/ListScrollerCellView.h"
#include "host/ui/RectTransform.h"
#include "host/scenes/ComponentRegistry.h"
#include "support/QueuedTouchSource.h"
#include "support/WorldFixture.h"

using namespace Host;

namespace ListScrollerFixtures {

// An authored data source: `count` cells of 30, copied from `cellTemplate`.
class FixedRows : public Component, public IListScrollerDataSource {
 public:
  // The number of entries comes from the scene: the authored list in the last test loads with 5.
  int count = 0;
  // Names the view to copy. It is resolved with Get() on each request, not once at the start.
  Handle<ListScrollerCellView> cellTemplate;
  // Lists the fields a scene may set. The names given here have to match those in the scene data,
  // or the list would start with a count of 0.
  static void Describe(ComponentSchema<FixedRows>& s) {
    s.Field("count", &FixedRows::count).Field("cellTemplate", &FixedRows::cellTemplate);
  }
  int GetNumberOfCells(ListScroller&) override { return count; }
  float GetCellViewSize(ListScroller&, int) override { return 30; }
  ListScrollerCellView* GetCellView(ListScroller& scroller, int) override { return scroller.GetCellView(cellTemplate.Get()); }
};

}  // namespace ListScrollerFixtures

// The authored scene in the last test relies on this registration, since no code there adds the
// component by hand.
HOST_REGISTER_COMPONENT(ListScrollerFixtures::FixedRows)

namespace {

// Cells of given sizes, each view copied from one template.
class Source : public IListScrollerDataSource {
 public:
  // The length of this vector is also the entry count, so count and sizes cannot disagree. A
  // change to it shows only after ReloadData.
  std::vector<float> sizes;
  ListScrollerCellView* cellTemplate = nullptr;
  // Counts requests for a view, not views made: a reused view raises it as well.
  int asked = 0;

  int GetNumberOfCells(ListScroller&) override { return static_cast<int>(sizes.size()); }
  // The index is not checked, so the scroller must ask only for 0 up to the count less one.
  float GetCellViewSize(ListScroller&, int i) override { return sizes[static_cast<std::size_t>(i)]; }
  ListScrollerCellView* GetCellView(ListScroller& scroller, int) override {
    ++asked;
    // The view comes back through the scroller, which may hand out one that has left the viewport
    // instead of a new copy.
    return scroller.GetCellView(cellTemplate);
  }
};

using Fingers = Testing::QueuedTouchSource;

// Gives each test a canvas, an inactive cell template and a list joined to `source`, but no
// entries. Nothing is in view until a test calls Load or ReloadData, so spacing and direction can
// be set first.
class ListScrollerTest : public Testing::WorldFixture {
 protected:
  // A 100 x 100 viewport in the middle of an 800 x 600 screen: x 350..450, y 250..350.
  ListScrollerTest() {
    // The expected corners and finger positions rest on this size: the centre is (400, 300), and
    // the 100 wide list reaches 50 to either side of it.
    Screen::SetSize(800, 600);
    auto* canvasObject = world->CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* cell = world->CreateObject("Cell", &canvasObject->transform());
    cell->AddComponent<RectTransform>();
    cell->AddComponent<Image>();
    auto* label = world->CreateObject("Label", &cell->transform())->AddComponent<RectTransform>();
    // Anchors at the parent's corners with no extra size make the label exactly as large as its
    // cell, so a test can compare the corners of the two.
    label->anchorMin = {0, 0};
    label->anchorMax = {1, 1};
    label->sizeDelta = {0, 0};
    source.cellTemplate = cell->AddComponent<ListScrollerCellView>();
    // The template itself must not appear as an entry. Its copies are expected to be active, so
    // the scroller has to switch them on.
    cell->SetActive(false);
    auto* list = world->CreateObject("List", &canvasObject->transform());
    list->AddComponent<RectTransform>()->sizeDelta = {100, 100};
    scroller = list->AddComponent<ListScroller>();
    scroller->SetDataSource(&source);
  }

  // Fills the list with equal entries and reloads it. `factor` is the share of the scroll range to
  // start at: with ten entries of 30 the range is 200, so 0.5 starts at 100 and 1 at 200.
  void Load(int count, float size = 30, float factor = 0) {
    source.sizes.assign(static_cast<std::size_t>(count), size);
    scroller->ReloadData(factor);
  }

  // Keeps the scroller's own order, so comparing with Range also checks that the views run from
  // first to last.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (auto* view : scroller->ActiveCellViews()) out.push_back(view->dataIndex());
    return out;
  }
  // Both ends are included: Range(1, 4) gives 1, 2, 3, 4.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
  }

  Source source;
  ListScroller* scroller = nullptr;
};

TEST_F(ListScrollerTest, OnlyEntriesOverlappingTheViewportHaveViewsPlacedAtTheirOffset) {
  Load(10);  // 300 long: scroll range 0..200
  EXPECT_EQ(scroller->ScrollSize(), 200);
  struct Case {
    float position, expectedPosition;
    int first, last;
  };
  // At 45 the viewport covers 45..145, cutting entries 1 (30..60) and 4 (120..150). At 60 entry 1
  // only touches the edge and drops out. Positions 500 and -20 are held to the range.
  const Case cases[] = {{0, 0, 0, 3}, {45, 45, 1, 4}, {60, 60, 2, 5}, {200, 200, 6, 9}, {500, 200, 6, 9}, {-20, 0, 0, 3}};
  for (const auto& c : cases) {
    scroller->SetScrollPosition(c.position);
    EXPECT_EQ(scroller->ScrollPosition(), c.expectedPosition) << "set " << c.position;
    EXPECT_EQ(Shown(), Range(c.first, c.last)) << "at " << c.position;
    EXPECT_EQ(scroller->StartDataIndex(), c.first);
    EXPECT_EQ(scroller->EndDataIndex(), c.last);
  }
  scroller->SetScrollPosition(45);
  // Entry 2 spans 60..90 of the list; at 45 its top lies 15 below the viewport's top (y 350).
  const auto corners = scroller->GetCellViewAtDataIndex(2)->GetComponent<RectTransform>()->GetWorldCorners();
  // Corners run from bottom left through top left and top right to bottom right. The top is 350 -
  // 15 = 335, and the bottom lies 30 lower.
  EXPECT_EQ(corners[1], Vector3(350, 335, 0)) << "top left";
  EXPECT_EQ(corners[3], Vector3(450, 305, 0)) << "bottom right";
  const auto label = scroller->GetCellViewAtDataIndex(2)->transform().Find("Label")->gameObject()->GetComponent<RectTransform>();
  EXPECT_EQ(label->GetWorldCorners(), corners) << "a child authored around the cell's pivot stays on the cell";
  // Entry 0 ends at 30, above a viewport that starts at 45, so it has no view to return.
  EXPECT_EQ(scroller->GetCellViewAtDataIndex(0), nullptr);
}

TEST_F(ListScrollerTest, ScrollingThroughReusesABoundedSetOfViews) {
  Load(100);
  // The step must stay well below the viewport's length or entries would be jumped over. The last
  // stop is 2898 of 2900, where the viewport reaches 2998 and so shows entry 99 (2970..3000).
  for (float p = 0; p <= scroller->ScrollSize(); p += 7) {
    scroller->SetScrollPosition(p);
    for (auto* view : scroller->ActiveCellViews()) {
      EXPECT_TRUE(view->gameObject()->activeInHierarchy());
      EXPECT_EQ(view->transform().parent(), &scroller->content->transform());
    }
  }
  EXPECT_EQ(source.asked, 100) << "each entry asked for once: views still in view are kept, not refilled";
  // Four cells show at position 0, but at 28 the viewport covers 28..128 and touches entries 0 to
  // 4.
  EXPECT_LE(scroller->CellViewCount(), 5) << "a 100 viewport shows at most five 30-long cells";
  // Passing true includes inactive views. The search starts at the content, so the template, which
  // sits beside the list, is not counted.
  const auto views = scroller->content->gameObject()->GetComponentsInChildren<ListScrollerCellView>(true);
  int inactive = 0;
  for (auto* view : views)
    if (!view->gameObject()->activeSelf()) {
      ++inactive;
      EXPECT_EQ(view->dataIndex(), -1) << "a view out of view waits for reuse";
    }
  // Views in use and views waiting add up to the total, so none is lost on the way.
  EXPECT_EQ(inactive + static_cast<int>(scroller->ActiveCellViews().size()), scroller->CellViewCount());
}

TEST_F(ListScrollerTest, ReloadWithFewerEntriesKeepsNoViewOfAGoneEntry) {
  Load(10, 30, 1);
  EXPECT_EQ(Shown(), Range(6, 9)) << "factor 1 is the end";
  // Two entries are 60 long in a viewport of 100, so the scroll range is empty and factor 1 also
  // means 0.
  Load(2, 30, 1);
  EXPECT_EQ(scroller->ScrollPosition(), 0) << "everything fits";
  EXPECT_EQ(Shown(), Range(0, 1));
  // Waiting views are searched too. They carry -1, so the bound holds for them as well as for
  // entries 0 and 1.
  for (auto* view : scroller->content->gameObject()->GetComponentsInChildren<ListScrollerCellView>(true))
    EXPECT_LT(view->dataIndex(), 2);
  Load(10, 30, 0.5f);
  EXPECT_EQ(scroller->ScrollPosition(), 100);
}

TEST_F(ListScrollerTest, JumpPlacesTheEntryAtTheGivenOffsetsWithinTheRange) {
  scroller->spacing = 10;  // entry i starts at 40 i; 390 long, range 0..290
  Load(10);
  struct Case {
    int index;
    float scrollerOffset, cellOffset;
    bool useSpacing;
    float expected;
  };
  // Entry 5 starts at 200, or at 190 with its spacing. A scroller offset of 0.3 takes off 0.3 of
  // the viewport (30), and a cell offset of 1 adds one cell (30). Entry 9 starts at 360 but is
  // held to 290, and an index outside the list ends at the nearer end.
  const Case cases[] = {{5, 0, 0, false, 200}, {5, 0, 0, true, 190}, {5, 0.3f, 0, false, 170}, {5, 0, 1, false, 230},
                        {0, 0.5f, 0, true, 0},  {9, 0, 0, false, 290}, {-3, 0, 0, false, 0},  {99, 0, 0, false, 290}};
  for (const auto& c : cases) {
    scroller->JumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset, c.useSpacing);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), c.expected) << "index " << c.index << " offsets " << c.scrollerOffset
                                                           << "/" << c.cellOffset;
  }
  // With the default offsets the jump stops at 190. Entry 4 covers 160..190 and only touches that
  // edge, so it is not in view.
  scroller->JumpToDataIndex(5);
  EXPECT_EQ(scroller->StartDataIndex(), 5) << "the spacing before entry 5 is in view; entry 4 ends at 190";
}

TEST_F(ListScrollerTest, AnEmptyOrMissingSourceShowsNothingAndStaysAtTheStart) {
  // A source with no entries and no source at all must behave alike.
  for (bool withSource : {true, false}) {
    scroller->SetDataSource(withSource ? &source : nullptr);
    Load(0);
    scroller->SetScrollPosition(50);
    scroller->JumpToDataIndex(3);
    EXPECT_EQ(scroller->ScrollPosition(), 0);
    EXPECT_EQ(scroller->ScrollSize(), 0);
    EXPECT_TRUE(Shown().empty());
    // A start above the end marks an empty range, so a loop from start to end runs zero times.
    EXPECT_GT(scroller->StartDataIndex(), scroller->EndDataIndex());
  }
  scroller->SetDataSource(nullptr);
  // The sizes are filled although the scroller no longer knows this source, so a count of 5 would
  // mean it still held the old pointer.
  source.sizes.assign(5, 30);
  scroller->ReloadData();
  EXPECT_EQ(scroller->NumberOfCells(), 0) << "without a source there are no entries";
  EXPECT_EQ(source.asked, 0);
}

TEST_F(ListScrollerTest, AFingerDragsTheListAndTheEndsHoldIt) {
  Load(10);
  auto fingers = std::make_shared<Fingers>();
  Input::SetSource(fingers);
  // Up by 80, then up by 1000 more (past the end), then down by 2000 (past the start).
  fingers->Add(TouchPhase::Began, {400, 260});
  fingers->Add(TouchPhase::Moved, {400, 340});
  // One frame is run for each queued touch.
  Frames(2);
  EXPECT_TRUE(scroller->IsDragging());
  EXPECT_EQ(scroller->ScrollPosition(), 80);
  // The finger is now far outside the viewport, yet it keeps the drag, because it went down
  // inside.
  fingers->Add(TouchPhase::Moved, {400, 1340});
  Frame();
  EXPECT_EQ(scroller->ScrollPosition(), 200);
  fingers->Add(TouchPhase::Moved, {400, -660});
  fingers->Add(TouchPhase::Ended, {400, -660});
  Frames(2);
  EXPECT_EQ(scroller->ScrollPosition(), 0);
  EXPECT_FALSE(scroller->IsDragging());

  // A finger that goes down outside the viewport, or while dragging is off, moves nothing.
  fingers->Add(TouchPhase::Began, {600, 300});
  // This move would scroll by 100 if the press counted, but x 600 lies outside 350..450.
  fingers->Add(TouchPhase::Moved, {600, 400});
  fingers->Add(TouchPhase::Ended, {600, 400});
  Frames(3);
  EXPECT_EQ(scroller->ScrollPosition(), 0);
  scroller->draggable = false;
  // The same gesture that scrolled by 80 above, so only the `draggable` flag can stop it.
  fingers->Add(TouchPhase::Began, {400, 260});
  fingers->Add(TouchPhase::Moved, {400, 340});
  Frames(2);
  EXPECT_EQ(scroller->ScrollPosition(), 0);
}

TEST_F(ListScrollerTest, AHorizontalListRunsLeftToRightAndDragsSideways) {
  // Set before Load, so that the entries are laid out along the new direction.
  scroller->scrollDirection = ScrollDirection::Horizontal;
  Load(10);
  scroller->SetScrollPosition(45);
  EXPECT_EQ(Shown(), Range(1, 4));
  const auto corners = scroller->GetCellViewAtDataIndex(2)->GetComponent<RectTransform>()->GetWorldCorners();
  // Entry 2 starts at 60, which is 60 - 45 = 15 past the left edge at 350.
  EXPECT_EQ(corners[0], Vector3(365, 250, 0)) << "entry 2 starts 15 right of the viewport's left edge";
  auto fingers = std::make_shared<Fingers>();
  Input::SetSource(fingers);
  fingers->Add(TouchPhase::Began, {440, 300});
  fingers->Add(TouchPhase::Moved, {400, 300});
  fingers->Add(TouchPhase::Ended, {400, 300});
  Frames(3);
  // The finger moves 40 to the left, and 45 + 40 = 85.
  EXPECT_EQ(scroller->ScrollPosition(), 85) << "a finger moving left shows later entries";
}

// Uses a bare World, not the fixture, because canvas, list and source all come from the scene.
TEST(ListScrollerScene, AnAuthoredSourceFillsTheListWhenItStarts) {
  Resources::AddRoot(VELMORA_FIXTURES_DIR);
  World world;
  Screen::SetSize(800, 600);
  auto op = world.LoadSceneAsync("ListScroller");
  world.Step(Testing::FrameStep);
  ASSERT_TRUE(op->isDone() && !op->failed());
  // A component that is no data source is reported and left out instead of failing the load.
  EXPECT_TRUE(Log::Contains("ListScroller 'Wrong List': its data source on 'Cell' does not supply list cells."));
  auto* list = world.Find("Canvas/List")->GetComponent<ListScroller>();
  world.Step(Testing::FrameStep);  // Start
  EXPECT_EQ(list->scrollDirection, ScrollDirection::Horizontal);
  EXPECT_EQ(list->NumberOfCells(), 5);
  // Five cells of 30 and four gaps of 10 make 190.
  EXPECT_EQ(list->ContentSize(), 190);
  EXPECT_EQ(list->ActiveCellViews().size(), 3u) << "0..30, 40..70 and 80..110 reach into the 100 wide viewport";
  auto* wrong = world.Find("Canvas/Wrong List")->GetComponent<ListScroller>();
  // The rejected reference stays null, so this list acts like one without a source.
  EXPECT_EQ(wrong->DataSource(), nullptr);
  EXPECT_EQ(wrong->NumberOfCells(), 0);
}

}  // namespace


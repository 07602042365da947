// The game's list bases: text styles on reused labels, taps reaching the list's delegate, icons by
// sprite path.
#include <gtest/gtest.h>

#include "host/core/Log.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "support/WorldFixture.h"
#include "ui/lists/ListScrollerDelegate.h"
#include "ui/lists/ScrollCellTextView.h"
#include "ui/lists/ScrollableImageData.h"
#include "ui/lists/ScrollableTextData.h"

namespace {

using namespace Velmora::UI;

// Keeps the address of each reported cell in the order of the calls. It doesn't own them, so the
// entries are good only while the cells live.
class RecordingDelegate : public ListScrollerDelegate {
 public:
  std::vector<ScrollCellView*> selected;
  void CellSelected(ScrollCellView& cell) override { selected.push_back(&cell); }
};

class ListBases : public Testing::WorldFixture {};

TEST_F(ListBases, SetFontDataAppliesAStyleAndNoneResetsAllButTheFont) {
  auto* cell = world->CreateObject("Cell");
  auto* view = cell->AddComponent<ScrollCellTextView>();
  auto* label = world->CreateObject("Label", &cell->transform())->AddComponent<Host::Text>();
  view->content = Host::Handle<Host::Text>(label);
  view->SetContent("Header");
  EXPECT_EQ(label->text, "Header");

  auto header = std::make_shared<FontData>();
  header->SetFont("Serif");
  header->SetSize(20);
  header->SetStyle(Host::FontStyle::Bold);
  header->SetColor(Host::Color(1, 0, 0, 1));
  // The entry carries both the style and a row height of 25; only the style is passed to the view.
  const ScrollableTextData entry("Header", header, 25);
  view->SetFontData(entry.fontData());
  EXPECT_EQ(label->font, "Serif");
  EXPECT_EQ(label->fontSize, 20);
  EXPECT_EQ(label->fontStyle, Host::FontStyle::Bold);
  EXPECT_EQ(label->color, Host::Color(1, 0, 0, 1));

  const ScrollableTextData plain("line");
  EXPECT_EQ(plain.fontData(), nullptr);
  EXPECT_EQ(plain.cellHeight(), 20);
  // Passing null is how a plain line undoes the style of the line shown before it. Size, style and
  // colour go back to 14, Normal and white, while the font stays "Serif" from the header.
  view->SetFontData(plain.fontData());
  EXPECT_EQ(label->font, "Serif") << "no style leaves the font alone";
  EXPECT_EQ(label->fontSize, 14);
  EXPECT_EQ(label->fontStyle, Host::FontStyle::Normal);
  EXPECT_EQ(label->color, Host::Color::white());

  auto sized = std::make_shared<FontData>();
  sized->SetSize(9);
  // The font is changed by hand first, so the check below can tell a font left alone from one set
  // back to the earlier "Serif".
  label->font = "Mono";
  view->SetFontData(sized);
  EXPECT_EQ(label->font, "Mono") << "a style without a font leaves the font alone";
  EXPECT_EQ(label->fontSize, 9);

  // Empties the handle. The two calls after it have no expectations; the test passes if they
  // return without touching a label.
  view->content = {};
  view->SetContent("no label");  // a cell without a label does nothing
  view->SetFontData(sized);
}

TEST_F(ListBases, CellSelectedReachesTheNearestDelegateAboveTheCell) {
  // The chain is Outer, List, Content, Cell. Outer, List and Cell carry delegates and Content has
  // none, so the search must start above the cell, pass over Content and stop at List before it
  // gets to Outer.
  auto* outer = world->CreateObject("Outer");
  auto* outerDelegate = outer->AddComponent<RecordingDelegate>();
  auto* list = world->CreateObject("List", &outer->transform());
  auto* listDelegate = list->AddComponent<RecordingDelegate>();
  auto* content = world->CreateObject("Content", &list->transform());
  auto* cell = world->CreateObject("Cell", &content->transform());
  auto* view = cell->AddComponent<ScrollCellView>();
  auto* own = cell->AddComponent<RecordingDelegate>();

  view->CellSelected();
  ASSERT_EQ(listDelegate->selected.size(), 1u);
  EXPECT_EQ(listDelegate->selected[0], view);
  EXPECT_TRUE(outerDelegate->selected.empty());
  EXPECT_TRUE(own->selected.empty()) << "a delegate on the cell itself is not among its parents";

  // This cell has no parent, so the search runs out at once. The count below stays at 1 from the
  // earlier tap.
  auto* loose = world->CreateObject("Loose")->AddComponent<ScrollCellView>();
  loose->CellSelected();  // no delegate anywhere: nothing happens
  EXPECT_EQ(listDelegate->selected.size(), 1u);
}

TEST_F(ListBases, AnIconPathLoadsItsSpriteOrLogsAndLeavesNone) {
  // The path splits at the slash: "Board" names the collection and "Tile" the frame within it.
  const ScrollableImageData found("Board/Tile", 40);
  ASSERT_TRUE(found.iconSprite().has_value());
  EXPECT_EQ(found.iconSprite()->collection, "Board");
  EXPECT_EQ(found.iconSprite()->frame, "Tile");
  EXPECT_EQ(found.cellHeight(), 40);
  // Has to come before the failing paths below, which log errors on purpose.
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);

  // Three ways to miss: a known collection without that frame, an unknown collection, and a path
  // with no slash to split at.
  for (const char* path : {"Board/NoSuchFrame", "NoSuchCollection/Tile", "Tile"}) {
    // Cleared on every pass, so the error counted below belongs to this path; otherwise the first
    // failure would satisfy the check for the other two.
    Host::Log::ClearCaptured();
    const ScrollableImageData missing(path, 40);
    EXPECT_FALSE(missing.iconSprite().has_value()) << path;
    EXPECT_GE(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u) << path;
  }
}

}  // namespace


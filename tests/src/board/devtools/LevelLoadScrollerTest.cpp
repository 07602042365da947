// The developer level list as the developer menu scene authors it: one row per Species after the
// developer engine starts, rows added and removed, and a list that stops listening once destroyed.
#include <gtest/gtest.h>

#include "board/devtools/LevelLoadCellView.h"
#include "board/devtools/LevelLoadScroller.h"
#include "board/devtools/Species.h"
#include "developer/DeveloperEngine.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/input/Screen.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "support/WorldFixture.h"
#include "ui/lists/ScrollableTextData.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
using Velmora::GameState;
using Velmora::UI::ScrollableTextData;
using Bus = Velmora::GrandCentralDispatch;

// The list under test is the one wired in the scene, with its own scroller and row template, so
// these tests also guard that wiring.
class LevelLoadScrollerTest : public Testing::WorldFixture {
 protected:
  void LoadMenuScene() {
    // Set before the scene loads, so its layout starts from the same screen size on every run.
    Host::Screen::SetSize(800, 600);
    auto op = world->LoadSceneAsync("Developer Menu", Host::LoadSceneMode::Single);
    Frame();
    ASSERT_TRUE(op->isDone() && !op->failed());
    // Any error logged during the load fails here, before a broken reference can show up as a
    // puzzling row mismatch.
    ASSERT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
    levels = world->FindObjectOfType<Iso::LevelLoadScroller>();
    ASSERT_NE(levels, nullptr);
  }
  // Sends the state under the engine's key directly, so a test decides which state the list hears
  // and when.
  static void Broadcast(GameState state) { Bus::Broadcast<Velmora::Developer::DeveloperEngine, GameState>(state); }

  // The texts of the rows on screen, top first.
  std::vector<std::string> Rows() const {
    // The cast is unchecked and relies on every row of this list being a LevelLoadCellView.
    // Entries scrolled out of view have no active view and are left out.
    std::vector<std::string> out;
    for (auto* view : levels->scroller->ActiveCellViews())
      out.push_back(static_cast<Iso::LevelLoadCellView*>(view)->content->text);
    return out;
  }
  static std::string TextOf(const std::shared_ptr<Velmora::UI::IScrollableData>& data) {
    // Unchecked as well: it holds for the text entries this list is filled with, and other data
    // would need its own reader.
    return static_cast<const ScrollableTextData&>(*data).content();
  }

  Iso::LevelLoadScroller* levels = nullptr;
};

TEST_F(LevelLoadScrollerTest, TheEngineStartListsEverySpeciesInDeclarationOrder) {
  LoadMenuScene();
  Broadcast(GameState::Init);
  EXPECT_TRUE(levels->scrollData.empty()) << "only the start fills the list";
  Broadcast(GameState::Start);
  const std::vector<std::string> names(Iso::SpeciesNames.begin(), Iso::SpeciesNames.end());
  ASSERT_EQ(levels->scrollData.size(), Iso::AllSpecies.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(TextOf(levels->scrollData[i]), names[i]);
    EXPECT_EQ(levels->scrollData[i]->cellHeight(), levels->cellHeight);
  }
  // Rows() sees the active views alone, so this fails once the species outgrow the visible height
  // of the authored list, even if the data is right.
  EXPECT_EQ(Rows(), names) << "the authored list is tall enough for every row";
  for (auto* view : levels->scroller->ActiveCellViews()) {
    auto* row = static_cast<Iso::LevelLoadCellView*>(view);
    // Each row must point back to this list, since a row is made from a template and gets its
    // owner at run time.
    EXPECT_EQ(row->Scroller.Get(), levels);
    EXPECT_EQ(levels->scroller->CellSize(row->dataIndex()), levels->cellHeight);
  }
  static_cast<Iso::LevelLoadCellView*>(levels->scroller->ActiveCellViews()[0])->CellSelected();  // does nothing
  EXPECT_EQ(levels->scrollData.size(), Iso::AllSpecies.size());
  // A press on a row reaches that row: each row's button selects its own cell, not the template's.
  for (auto* view : levels->scroller->ActiveCellViews()) {
    auto* button = view->GetComponent<Host::UIButton>();
    ASSERT_NE(button, nullptr) << "rows take pointer presses";
    ASSERT_EQ(button->onClick.bindings.size(), 1u);
    EXPECT_EQ(button->onClick.bindings[0].target.Get(), view);
  }
}

TEST_F(LevelLoadScrollerTest, AddingAndRemovingEntriesReloadsTheRows) {
  LoadMenuScene();
  Broadcast(GameState::Start);
  auto extra = std::make_shared<ScrollableTextData>("Extra", 50);
  levels->AddScrollData(extra);
  EXPECT_EQ(Rows().back(), "Extra");
  // The eight species fill indexes 0 to 7, so index 8 is the added entry. It asked for a height of
  // 50 and still gets the list's own.
  EXPECT_EQ(levels->scroller->CellSize(8), levels->cellHeight) << "every row takes the first entry's height";

  // A copy of the shared pointer, not a reference: removal takes the element out of the vector,
  // and the same entry is used again further down.
  const auto first = levels->scrollData.front();
  levels->RemoveScrollData(first);
  EXPECT_EQ(Rows().front(), "Butterfly");
  EXPECT_EQ(Rows().size(), Iso::AllSpecies.size());

  const std::vector<std::shared_ptr<Velmora::UI::IScrollableData>> pair{std::make_shared<ScrollableTextData>("A", 30.f),
                                                                       std::make_shared<ScrollableTextData>("B", 30.f)};
  levels->AddScrollDataRange(pair);
  // Nine entries less the first leave eight, and the pair makes ten. Removing the pair brings back
  // eight, and removing the first entry again must not change that.
  EXPECT_EQ(levels->scroller->NumberOfCells(), 10);
  levels->RemoveScrollDataRange(pair);
  levels->RemoveScrollData(first);  // no longer listed: nothing to remove
  EXPECT_EQ(levels->scroller->NumberOfCells(), 8);
  EXPECT_EQ(Rows().back(), "Extra");

  // Loops over a copy, because each removal changes scrollData and would invalidate iterators into
  // it.
  for (const auto& entry : std::vector(levels->scrollData)) levels->RemoveScrollData(entry);
  EXPECT_TRUE(Rows().empty());
}

TEST_F(LevelLoadScrollerTest, ADestroyedListStopsListeningAndAMissingScrollerIsReported) {
  LoadMenuScene();
  // The levels pointer dangles from here on and must not be used again in this test.
  world->DestroyImmediate(levels->gameObject());
  Broadcast(GameState::Start);  // would reach a destroyed listener

  // Clears what the scene load captured, so the message below can only come from the loose list.
  Host::Log::ClearCaptured();
  auto* loose = world->CreateObject("Loose")->AddComponent<Iso::LevelLoadScroller>();
  // The message is there right after the component is added, before any broadcast has reached it.
  EXPECT_TRUE(Host::Log::Contains("LevelLoadScroller 'Loose' has no list scroller; the level list stays empty."));
  Broadcast(GameState::Start);
  EXPECT_EQ(loose->scrollData.size(), Iso::AllSpecies.size()) << "the entries are kept for a scroller set later";
}

}  // namespace

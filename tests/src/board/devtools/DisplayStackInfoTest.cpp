/*
 * Checks the on-screen stack listing by running one immediate-mode GUI pass and reading back the
 * labels it drew. The first test empties the bus and expects nothing to be drawn. The second
 * starts an authored puzzle, compares the labels with the floor grid's real contents, then lifts a
 * piece and draws again. Drawn items stand for the latest pass, so each change needs a new pass
 * before the labels are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/devtools/DisplayStackInfo.h"
#include "host/imgui/ImmediateGui.h"
#include "host/objects/GameObject.h"
#include "src/board/PuzzleFixture.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
using Testing::PuzzleFixture;
using Gui = Host::ImmediateGui;
using Bus = Velmora::GrandCentralDispatch;

class DisplayStackInfoTest : public PuzzleFixture {
 protected:
  // Keeps the drawing order, which the tests rely on when they look at labels by index.
  static std::vector<std::string> Labels() {
    std::vector<std::string> out;
    for (const auto& item : Gui::Drawn())
      if (item.kind == Gui::ItemKind::Label) out.push_back(item.text);
    return out;
  }
  static int CountOf(const std::vector<std::string>& labels, const std::string& text) {
    return static_cast<int>(std::count(labels.begin(), labels.end(), text));
  }
};

TEST_F(DisplayStackInfoTest, DrawsNothingWithoutThePieceList) {
  Bus::Init();
  auto* info = world->CreateObject("Stack Info")->AddComponent<Iso::DisplayStackInfo>();
  Gui::Pass();
  EXPECT_TRUE(Gui::Drawn().empty());
  info->SetEnabled(false);
}

TEST_F(DisplayStackInfoTest, ShowsStacksEmptyCellsAndEnvironmentPieces) {
  Start("Puzzles/Room");
  auto* info = world->CreateObject("Stack Info")->AddComponent<Iso::DisplayStackInfo>();
  Gui::Pass();
  auto labels = Labels();
  // Fatal, because the next two checks index up to 2.
  ASSERT_GE(labels.size(), 3u);
  EXPECT_EQ(labels[1], "Stack Target");
  EXPECT_EQ(labels[2], "Stack Targeter");
  const auto* floor = Floor();
  const int cells = floor->gridDimensions.x * floor->gridDimensions.y;
  // Counted from the grid itself and not written as a number, so the expectation follows the
  // puzzle's layout.
  int empty = 0;
  for (int y = 0; y < floor->gridDimensions.y; ++y)
    for (int x = 0; x < floor->gridDimensions.x; ++x) empty += floor->GetCellStackAt({x, y}).IsEmpty() ? 1 : 0;
  // The floor must have both empty and occupied cells, or the count below would say little about
  // telling them apart.
  ASSERT_GT(empty, 0);
  ASSERT_LT(empty, cells);
  EXPECT_GE(CountOf(labels, "<null>"), empty) << "every empty cell, and pieces without target or targeter";
  EXPECT_EQ(CountOf(labels, "[Env Piece]"), 1);
  EXPECT_EQ(CountOf(labels, "0: Rug"), 0) << "nothing lifted: no lifted-stack list";

  info->showEnvironmentPieceNames = true;
  // Lifts the Rug through the controller, as play would. The flag set just before replaces the
  // placeholder for environment pieces, so one pass shows both changes.
  ASSERT_TRUE(controller.PerformPlayerAction(Velmora::PlayerAction::HardSelect, Piece("Rug")));
  Gui::Pass();
  labels = Labels();
  EXPECT_EQ(CountOf(labels, "[Env Piece]"), 0);
  EXPECT_GE(CountOf(labels, "0: Rug"), 1) << "the lifted stack, bottom last";
}

}  // namespace

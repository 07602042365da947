// What the tutorial tells its conversations about the board: set-downs, drags, refused set-downs and
// the obscured-piece report.
#include <gtest/gtest.h>

#include "board/BoardKeys.h"
#include "board/grid/GridKeys.h"
#include "board/play/PlayKeys.h"
#include "src/tutorial/TutorialFixture.h"

namespace {

using namespace Testing;
using Velmora::Direction;
namespace Play = Velmora::Logic::Iso::Puzzle;

class TutorialRelay : public TutorialFixture {
 protected:
  TutorialRelay() {
    tutorial->puzzle1_1PrimarySolution.pieceSolveCriteria = {{"Home", {2, 3}, {Direction::UP}}, {"Grassland", {4, 4}, {}},
                                                              {"Tower", {0, 4}, {}}, {"Wall", {4, 0}, {}}};
  }
  void SetUp() override {
    SetUpPart(1);
    Take();
  }
};

class TutorialRelayFirstSetDown : public TutorialRelay {
 protected:
  void SetUp() override {
    // Lifted before the tutorial listens: the set-down from the shelf is not the first one it hears.
    Start("Puzzles/Tutorial");
    Lift("Home", {2, 3});
    SetUpOnLoadedBoard(1);
    Take();
  }
};

TEST_F(TutorialRelayFirstSetDown, HomeSetDownCorrectlyTheFirstTimePostsItsFourMessagesInOrder) {
  ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::Place, Piece("Home")));
  EXPECT_EQ(Starting("PlacedPiece_Home"), (std::vector<std::string>{"PlacedPiece_Home_2_3", "PlacedPiece_Home_x1",
                                                                      "PlacedPiece_Home_2_3_UP", "PlacedPiece_Home_Correct"}));
  Take();
  // A second set-down counts on, and a turned Home is no longer correct.
  PlaceAt("Home", {2, 3}, 1);
  EXPECT_EQ(Starting("PlacedPiece_Home"), (std::vector<std::string>{"PlacedPiece_Home_2_3", "PlacedPiece_Home_x2",
                                                                      "PlacedPiece_Home_2_3_RIGHT", "PlacedPiece_Home_Incorrect"}));
}

TEST_F(TutorialRelay, AShortPieceBehindATallOneIsReportedOnce) {
  PlaceAt("Tower", {1, 1});
  PlaceAt("Home", {2, 2});  // the tall Tower stands diagonally in front of its one cell
  EXPECT_EQ(Lua("tallPiece"), "Tower");
  EXPECT_EQ(Lua("shortPiece"), "Home");
  EXPECT_EQ(Count("PieceObscured"), 1);
  PlaceAt("Wall", {2, 1});
  PlaceAt("Grassland", {3, 3});  // behind the tall Wall on its (x-1, y-1)... once per scene only
  EXPECT_EQ(Count("PieceObscured"), 1);
  EXPECT_EQ(Lua("shortPiece"), "Home");
}

TEST_F(TutorialRelay, ASingleTallNeighbourBesideDoesNotHideAPiece) {
  PlaceAt("Tower", {1, 2});  // at (x-1, y) of Home only
  PlaceAt("Home", {2, 2});
  EXPECT_EQ(Count("PieceObscured"), 0);
}

TEST_F(TutorialRelay, ADragAcrossThreeTilesTellsTheCellOnlyWhenItEnds) {
  bool dragging = true;
  Bus::RegisterRequest<Play::IIsPieceBeingDragged, bool>(Host::Delegate<bool()>([&dragging] { return dragging; }));
  Lift("Home", {0, 0});
  Take();
  Iso::IsoPolyomino* home = Piece("Home");
  for (int step = 0; step < 3; ++step) {
    ASSERT_TRUE(home->TargetGrid()->Move(home, {1, 0}));
    Bus::Broadcast<Play::IPieceDragged, Iso::IsoPolyomino*>(home);
  }
  EXPECT_EQ(Count("DraggedPiece"), 3);
  EXPECT_EQ(Count("MovedPiece"), 3);
  EXPECT_EQ(Starting("MovedPieceTo_Home_").size(), 3u) << "only the two-argument one, on every move";
  EXPECT_EQ(Count("MovedPieceTo_Home_3_0"), 0);
  dragging = false;
  Bus::Broadcast<Play::IPieceDragEnded, Iso::IsoPolyomino*>(home);
  EXPECT_EQ(Count("MovedPieceTo_Home_3_0"), 1);
  EXPECT_EQ(Count("MovedPieceTo_Home_Incorrect"), 4);
}

TEST_F(TutorialRelay, ARefusedSetDownFollowedByAPlacementInTheSameFrameIsNotReported) {
  Iso::IsoPolyomino* home = Piece("Home");
  Bus::Broadcast<Play::ISetStableFailed, Iso::IsoPolyomino*>(home);
  Bus::Broadcast<Iso::IIsoGrid, Iso::IsoPolyomino*, Iso::IISoGridAction>(home, Iso::IISoGridAction::Place);
  Frames(2);
  EXPECT_EQ(Starting("SetStableFailed").size(), 0u);

  Bus::Broadcast<Play::ISetStableFailed, Iso::IsoPolyomino*>(home);
  Bus::Broadcast<Play::ISetStableFailed, Iso::IsoPolyomino*>(Piece("Tower"));  // a second one in the frame is ignored
  Frames(2);
  EXPECT_EQ(Starting("SetStableFailed"), (std::vector<std::string>{"SetStableFailed", "SetStableFailed_Home"}));
}

TEST_F(TutorialRelay, OnlyTheFirstRemovalIsReported) {
  PlaceAt("Home", {1, 1});
  PlaceAt("Tower", {3, 3});
  ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::Remove, Piece("Home")));
  ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::Remove, Piece("Tower")));
  EXPECT_EQ(Count("RemovedPiece"), 1);
  EXPECT_EQ(Lua("removedPiece"), "Home");
}

}  // namespace

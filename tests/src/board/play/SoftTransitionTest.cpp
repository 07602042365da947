// Switching a running board to the next puzzle: keeping the board and matching scenery, or
// replacing the pieces, in either order of unloading.
#include "host/core/Log.h"
#include "src/board/PuzzleFixture.h"

namespace Testing {
namespace {

// Members are public, and Frame is re-exported, because ReplaceAndCheck is a free function that
// drives the fixture from outside.
class SoftTransitionTest : public PuzzleFixture {
 public:
  using PuzzleFixture::Frame;
  std::shared_ptr<const Play::PuzzleAsset> Next() { return Host::Resources::Load<Play::PuzzleAsset>("Puzzles/Next"); }
  void OnScenery(Iso::IsoPolyomino* piece) { scenery.push_back(piece->Name()); }
  void OnUnloaded(Iso::IsoPolyomino* piece) { unloaded.push_back(piece->Name()); }
  // Called after Start, so the two lists record what the transition broadcasts and nothing from
  // the first load. The handlers are bound to this fixture and store names, which stay readable
  // after a piece is destroyed.
  void Listen() {
    Bus::RegisterBroadcastListener<Play::IGamePieceMadeEnvironmentPiece, Iso::IsoPolyomino*>({this, &SoftTransitionTest::OnScenery});
    Bus::RegisterBroadcastListener<Play::IGamePieceUnloaded, Iso::IsoPolyomino*>({this, &SoftTransitionTest::OnUnloaded});
  }
  std::vector<std::string> scenery, unloaded;
};

TEST_F(SoftTransitionTest, KeepingTheBoardTurnsMatchingPiecesIntoScenery) {
  Start("Puzzles/Room");
  Listen();
  controller.SoftTransition_LoadAndMatchPuzzleData(Next());
  // The rug is the one piece that changes role; the lamp and plant have no counterpart in the next
  // asset and are reported below.
  EXPECT_EQ(scenery, (std::vector<std::string>{"Rug"}));
  auto* rug = Piece("Rug");
  EXPECT_TRUE(rug->IsEnvironment);
  // Any one of the four flags still being set fails the check: scenery can be neither picked nor
  // changed.
  EXPECT_FALSE(rug->IsSelectable() || rug->CanMove || rug->CanRotate || rug->CanRemove);
  // Once the rug is scenery, no puzzle piece data leads back from it.
  EXPECT_EQ(controller.GetSourcePuzzlePieceData(rug), nullptr);
  EXPECT_TRUE(Host::Log::Contains("Puzzle piece does not have a corresponding environment piece in soft transition: Lamp"));
  EXPECT_TRUE(Host::Log::Contains("Puzzle piece does not have a corresponding environment piece in soft transition: Plant"));
  ASSERT_EQ(controller.PuzzlePiecePolys().size(), 1u) << "one slot per puzzle piece of the next asset";
  EXPECT_EQ(controller.PuzzlePiecePolys()[0]->Name(), "Lamp");
  EXPECT_TRUE(controller.InitialPuzzleState.pieceStates.empty());
  // The pieces were not moved or rebuilt: the lamp still stands on the rug, as when Room was
  // loaded.
  EXPECT_EQ(StackAt(Floor(), {0, 0}), "{Rug, Lamp}");
}

// Declared ahead so that the two tests can stand before the shared body.
void ReplaceAndCheck(SoftTransitionTest& t, bool unloadFirst);

TEST_F(SoftTransitionTest, ReplacingThePiecesUnloadingFirst) { ReplaceAndCheck(*this, true); }
TEST_F(SoftTransitionTest, ReplacingThePiecesUnloadingLast) { ReplaceAndCheck(*this, false); }

// Runs the replacement with the unload either before the new pieces are made or after they are
// placed. Both orders must end in the same board.
void ReplaceAndCheck(SoftTransitionTest& t, bool unloadFirst) {
  t.Start("Puzzles/Room");
  t.Listen();
  // A handle, not a bare pointer, because it turns false once its object is destroyed; a pointer
  // could not be tested for that.
  Host::Handle<Iso::IsoPolyomino> oldRug(t.Piece("Rug"));
  auto& c = t.controller;
  // Marking comes before the load, while the controller holds just the old pieces. That is why a
  // late unload takes Room's six and spares the two new ones.
  c.SoftTransition_MarkGamePiecesForLaterUnload();
  if (unloadFirst) c.SoftTransition_UnloadGamePiecesMarkedForUnload();
  c.SoftTransition_LoadPuzzleData(t.Next(), nullptr);
  c.SoftTransition_InstantiateGamePieces();
  c.SoftTransition_PlaceGamePieceInstances();
  if (!unloadFirst) c.SoftTransition_UnloadGamePiecesMarkedForUnload();
  t.Frame();
  EXPECT_EQ(t.unloaded.size(), 6u);
  EXPECT_FALSE(oldRug) << "unloaded pieces are destroyed";
  ASSERT_EQ(c.GamePiecePolys().size(), 2u);
  EXPECT_TRUE(t.Piece("Rug")->IsEnvironment);
  // Room's rug covered this cell too, so with the late unload old and new pieces share it for a
  // while; removing the old ones must not disturb the new stack.
  EXPECT_EQ(Testing::BoardFixture::StackAt(t.Floor(), {1, 1}), "{Rug, Stool}") << "the next puzzle's stacks survive the unload";
  EXPECT_EQ(Testing::BoardFixture::StackAt(t.Floor(), {0, 0}), "{Rug}");
}

TEST_F(SoftTransitionTest, MarkingTwiceIsReported) {
  Start("Puzzles/Room");
  controller.SoftTransition_MarkGamePiecesForLaterUnload();
  // No unload lies between the two calls, so the first set is still waiting.
  controller.SoftTransition_MarkGamePiecesForLaterUnload();
  EXPECT_TRUE(Host::Log::Contains("Attempting to mark game pieces for unload when there are pieces already marked for unload!"));
}

}  // namespace
}  // namespace Testing

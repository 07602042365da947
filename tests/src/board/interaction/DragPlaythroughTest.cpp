// Pieces dragged tile by tile through the real touch poller, recognizers, drag controller and grid.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "host/ui/RectTransform.h"

namespace {

namespace Iso = Velmora::Logic::Iso;

class DragPlaythroughTest : public Testing::PlayFixture {};

TEST_F(DragPlaythroughTest, TwoPiecesDraggedToTheirTargetsSolveThePuzzle) {
  StartPuzzle("Moving Day");
  Iso::IsoGrid* floor = Floor();
  ASSERT_NE(floor, nullptr);
  std::int64_t frame = world->time().frameCount + 2;
  frame = DragThrough(floor, {{0, 0}, {1, 0}, {2, 0}}, frame);
  frame = DragThrough(floor, {{0, 2}, {1, 2}, {2, 2}}, frame + 10);
  PlayTo(frame);

  EXPECT_EQ(Piece("Ottoman")->RootPos(), (Host::Vector2Int{2, 0}));
  EXPECT_EQ(Piece("Table")->RootPos(), (Host::Vector2Int{2, 2}));
  EXPECT_TRUE(Piece("Ottoman")->IsStable() && Piece("Table")->IsStable());
  EXPECT_EQ(TakePerformed(), (std::vector<std::string>{"HardSelect:Ottoman", "Place:Ottoman", "HardSelect:Table", "Place:Table"}));
  EXPECT_EQ(solved, 1);
  EXPECT_TRUE(Host::Log::Contains("YOU WIN!!"));
  EXPECT_EQ(TakeDragStates(), (std::vector<std::string>{"POSSIBLE", "BEGAN", "ENDED", "POSSIBLE", "BEGAN", "ENDED"}));
  // Rotatable pieces stay selected after their drop, and the camera never panned under the drags.
  EXPECT_EQ(drag->PersistentTarget(), Piece("Table"));
  EXPECT_EQ(Host::Camera::main()->transform().position(), (Host::Vector3{0, 2, -10}));
}

TEST_F(DragPlaythroughTest, TappingTheCalloutsButtonsTurnsAndRemovesTheSelectedPiece) {
  StartPuzzle("Moving Day");
  Iso::IsoGrid* floor = Floor();
  ASSERT_NE(floor, nullptr);
  auto buttonCentre = [&](const char* name) {
    Host::GameObject* button = world->Find(std::string("Interface/Piece Callout/Dock/") + name);
    EXPECT_NE(button, nullptr) << name;
    const auto corners = button->GetComponent<Host::RectTransform>()->GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).xy();  // an overlay canvas: world is screen
  };
  Iso::IsoPolyomino* table = Piece("Table");
  const auto facing = table->currentDirection;
  std::int64_t frame = Tap(TilePoint(floor, {0, 2}), world->time().frameCount + 2);
  PlayTo(frame + 10);
  ASSERT_EQ(TakePerformed(), (std::vector<std::string>{"SoftSelect:Table"}));
  frame = Tap(buttonCentre("Rotate"), world->time().frameCount + 2);
  PlayTo(frame + 10);
  // A resting piece is lifted to turn and set down again.
  EXPECT_EQ(TakePerformed(), (std::vector<std::string>{"HardSelect:Table", "Rotate:Table", "Place:Table"}));
  EXPECT_NE(table->currentDirection, facing);
  frame = Tap(buttonCentre("Remove"), world->time().frameCount + 2);
  PlayTo(frame + 10);
  EXPECT_EQ(TakePerformed(), (std::vector<std::string>{"HardSelect:Table", "Remove:Table"}));
}

}  // namespace

// Pieces dragged tile by tile through the real touch poller, recognizers, drag controller and grid.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "ui/config/PrequelGameConfig.h"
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

// With the larger piece colliders on (as the game plays), a drag on the Ottoman by one cell up the
// screen left it on its cell: the press reached the tile the piece stands on, which was taken for a
// tile in front of the piece, and the piece then followed the tile under the finger, still its own.
// Pressed low on its side, in its middle or on its top, it goes one cell along with the finger.
TEST_F(DragPlaythroughTest, APieceDraggedFromItsSideGoesAsFarAsTheFinger) {
  Velmora::UI::PrequelGameConfig config;
  config.commonSettings.enableExtendedPieceColliders = true;
  Testing::Bus::RegisterRequest<Velmora::IMainGameConfig, Velmora::GameConfig*>(
      Host::Delegate<Velmora::GameConfig*()>([&]() -> Velmora::GameConfig* { return &config; }));
  StartPuzzle("Moving Day");
  Iso::IsoGrid* floor = Floor();
  Iso::IsoPolyomino* ottoman = Piece("Ottoman");
  ASSERT_TRUE(floor && ottoman && !ottoman->Colliders().empty());
  // Straight up the screen: from the front cell to the one behind it.
  const Host::Vector2 step = TilePoint(floor, {1, 1}) - TilePoint(floor, {0, 0});
  struct Case {
    const char* where;
    float up;  // world units above the collider's own point (its outline reaches from -0.56 to 0.69)
  };
  const Case cases[] = {{"low on its side", -0.4f}, {"its middle", 0}, {"its top", 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ASSERT_EQ(ottoman->RootPos(), (Host::Vector2Int{0, 0}));
    const Host::Vector3 point = ottoman->Colliders().front()->transform().position() + Host::Vector3{0, c.up, 0};
    const Host::Vector2 from = Host::Camera::main()->WorldToScreenPoint(point).xy();
    auto& stroke = script->AddStroke(100 + static_cast<int>(&c - cases));
    const std::int64_t frame = world->time().frameCount + 2;
    stroke.At(frame, from);
    stroke.At(frame + 3, from);
    for (int i = 1; i <= 6; ++i) stroke.At(frame + 3 + 2 * i, from + step * (static_cast<float>(i) / 6));
    stroke.At(frame + 18, from + step);
    PlayTo(frame + 20);
    EXPECT_EQ(ottoman->RootPos(), (Host::Vector2Int{1, 1})) << "pressed at " << from.x << ", " << from.y;
    PlayTo(DragThrough(floor, {ottoman->RootPos(), {0, 0}}, world->time().frameCount + 2));  // back for the next case
  }
  Testing::Bus::DeregisterRequest<Velmora::IMainGameConfig, Velmora::GameConfig*>();
}

}  // namespace

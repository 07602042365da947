/*
 * Checks the skirt, the ring of sprites drawn round the lifted piece. A skirt takes its colours
 * from the game config, learns its target from the active-object broadcast, and lends sprites from
 * a pool for the free edges and corners of that piece's cells. Later broadcasts move the sprites
 * or flash them, and a null target gives them back. The tests place a piece, run the placement
 * test where colours matter, and then lift it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardKeys.h"
#include "board/drawing/PuzzlePieceSkirtController.h"
#include "board/grid/GridKeys.h"
#include "board/play/IPersistentTargetManager.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/sprites/Sprite.h"
#include "src/board/BoardFixture.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
using Testing::BoardFixture;
using Bus = Velmora::GrandCentralDispatch;

struct TestConfig : Velmora::GameConfig {};

const Host::Color Valid{0, 1, 0, 0.5f}, Invalid{1, 0, 0, 0.5f};

class SkirtTest : public BoardFixture {
 protected:
  SkirtTest() {
    config.commonSettings.validPieceColor = Valid;
    config.commonSettings.invalidPieceColor = Invalid;
    // Registered before a skirt is made, since its colours come from this config.
    Bus::RegisterRequest<Velmora::IMainGameConfig, Velmora::GameConfig*>({this, &SkirtTest::Config});
    grid = MakeGrid("Floor", 5, 5, {{4, 4}});
  }
  Velmora::GameConfig* Config() { return &config; }

  // One pooled sprite is built here although a piece may need 13, so the controller has to supply
  // the rest itself.
  Iso::PuzzlePieceSkirtController* MakeSkirt(bool validateEachCell = false,
                                              Iso::SkirtTarget target = Iso::SkirtTarget::ActiveObject) {
    auto* root = world->CreateObject("Skirt");
    auto* poolParent = world->CreateObject("Pool", &root->transform());
    auto* first = world->CreateObject("Skirt Sprite", &poolParent->transform());
    first->AddComponent<Host::IsoTransform>();
    first->AddComponent<Host::Sprite>()->SetSprite("Board", "Gradient-Edge");
    first->AddComponent<Iso::PuzzlePieceSkirtSprite>();
    // The root is inactive while the controller is added and set up, so that it is enabled only
    // once its pool, flag and target kind are in place.
    root->SetActive(false);
    auto* skirt = root->AddComponent<Iso::PuzzlePieceSkirtController>();
    skirt->spritePoolParent = Host::Handle<Host::GameObject>(poolParent);
    skirt->validateEachCell = validateEachCell;
    skirt->targetTypeToTrack = target;
    root->SetActive(true);
    return skirt;
  }
  // Writes the live sprites as cell index plus region, in the order the controller lists them:
  // "1UR" is the upper right corner of cell 1.
  static std::vector<std::string> Regions(const Iso::PuzzlePieceSkirtController& skirt) {
    std::vector<std::string> out;
    for (auto* s : skirt.LiveSprites()) out.push_back(std::to_string(s->CellIndex) + Iso::ToText(s->Region));
    return out;
  }
  // Plays the part of the selection: a piece becomes the active object, and null sets it down.
  static void Lift(Iso::IsoPolyomino* piece) { Bus::Broadcast<Iso::IActiveObjectManager, Iso::IsoPolyomino*>(piece); }

  TestConfig config;
  Iso::FloorGrid* grid = nullptr;
};

// A side is drawn where the neighbouring cell is free, a corner where both of its sides are. In
// the domino cell 1 lies above cell 0, so cell 0 loses U, UR and UL, cell 1 loses D, DR and DL,
// and 16 regions become 10.
TEST_F(SkirtTest, OutlinesFollowTheShape) {
  auto* skirt = MakeSkirt();
  const struct {
    Iso::PolyominoType type;
    Iso::PolyShape shape;
    std::vector<std::string> expected;
  } cases[] = {
      {Iso::PolyominoType::Monomino, Iso::PolyShape::O, {"0U", "0UR", "0R", "0DR", "0D", "0DL", "0L", "0UL"}},
      {Iso::PolyominoType::Domino, Iso::PolyShape::I, {"0R", "0DR", "0D", "0DL", "0L", "1U", "1UR", "1R", "1L", "1UL"}},
  };
  for (const auto& c : cases) {
    auto* piece = MakePiece("piece", c.type, c.shape);
    grid->PlaceItem(piece, {1, 1}, Velmora::Direction::UP);
    Lift(piece);
    EXPECT_EQ(Regions(*skirt), c.expected);
    Lift(nullptr);
    EXPECT_TRUE(skirt->LiveSprites().empty());
    grid->RemoveItem(piece, true);
  }
}

// Of 24 possible regions 13 remain: (0, 0) loses three because of the cell above, (1, 1) three
// because of the cell on its left, and (0, 1), covered below and to the right, loses five.
TEST_F(SkirtTest, AnInnerCornerGetsNoCornerSprite) {
  auto* skirt = MakeSkirt();
  auto* piece = MakePiece("L", Iso::PolyominoType::Tromino, Iso::PolyShape::L);
  grid->PlaceItem(piece, {1, 1}, Velmora::Direction::UP);
  Lift(piece);
  const auto regions = Regions(*skirt);
  EXPECT_EQ(regions.size(), 13u);
  // The three cells meet round one concave corner; each cell there lacks one side of the corner.
  const auto& points = piece->GetPolyomino()->Points();
  for (auto* s : skirt->LiveSprites()) {
    const auto p = points[static_cast<std::size_t>(s->CellIndex)];
    const bool up = piece->GetPolyomino()->Contains({p.x, p.y + 1}), right = piece->GetPolyomino()->Contains({p.x + 1, p.y});
    const bool down = piece->GetPolyomino()->Contains({p.x, p.y - 1}), left = piece->GetPolyomino()->Contains({p.x - 1, p.y});
    const bool touchesCovered = (Iso::Has(s->Region, Iso::SkirtRegion::U) && up) || (Iso::Has(s->Region, Iso::SkirtRegion::R) && right) ||
                                (Iso::Has(s->Region, Iso::SkirtRegion::D) && down) || (Iso::Has(s->Region, Iso::SkirtRegion::L) && left);
    EXPECT_FALSE(touchesCovered) << s->CellIndex << Iso::ToText(s->Region);
  }
  // Cells (0, 0), (0, 1), (1, 1): the concave corner is where (0, 0)'s UR, (0, 1)'s DR and (1, 1)'s DL meet.
  EXPECT_EQ(regions, (std::vector<std::string>{"0R", "0DR", "0D", "0DL", "0L", "1U", "1L", "1UL", "2U", "2UR", "2R", "2DR", "2D"}));
}

TEST_F(SkirtTest, SpritesSitAtTheRegionOffsetsAndFollowMoves) {
  auto* skirt = MakeSkirt();
  auto* piece = Mono("mono");
  grid->PlaceItem(piece, {2, 1}, Velmora::Direction::UP);
  Lift(piece);
  const Host::Vector3 cell = piece->IsoCells()[0]->IsoPosition();
  auto sprites = skirt->LiveSprites();
  // The order is that of the monomino above: index 0 is U, 3 is DR and 5 is DL.
  ASSERT_EQ(sprites.size(), 8u);
  EXPECT_EQ(sprites[0]->IsoTransform()->position, (cell + Host::Vector3{-0.5f, 0, 0}));
  EXPECT_TRUE(sprites[0]->Sprite()->FlipX());
  EXPECT_EQ(sprites[0]->Sprite()->CurrentSpriteName(), "Gradient-Edge");
  EXPECT_EQ(sprites[3]->Sprite()->CurrentSpriteName(), "Gradient-HorzCorner");
  EXPECT_EQ(sprites[5]->IsoTransform()->position, (cell + Host::Vector3{-1, 0, -1}));
  // A move reported for any piece moves the target's skirt.
  piece->IsoCells()[0]->SetIsoPosition(cell + Host::Vector3{1, 0, 0});
  Bus::Broadcast<Iso::IIsoGrid, Iso::IsoPolyomino*, Iso::IISoGridAction>(nullptr, Iso::IISoGridAction::Move);
  // -0.5 plus the step of 1. The pointers were taken before the move, so the same sprites have
  // been shifted in place.
  EXPECT_EQ(sprites[0]->IsoTransform()->position, (cell + Host::Vector3{0.5f, 0, 0}));
  EXPECT_EQ(skirt->LiveSprites().size(), 8u) << "a move lends no new sprite";
  // The other target kind is not followed.
  Bus::Broadcast<Iso::Puzzle::IPersistentTargetManager, Iso::IsoPolyomino*>(nullptr);
  // The null would have emptied the skirt had it been followed, as Lift(nullptr) does.
  EXPECT_EQ(skirt->LiveSprites().size(), 8u);
}

TEST_F(SkirtTest, ColoursForTheWholePieceOrCellByCell) {
  auto* blocker = Mono("blocker");
  grid->PlaceItem(blocker, {3, 3}, Velmora::Direction::UP);
  grid->TrySetItemStable(blocker);
  // Both skirts follow the same piece: with one illegal cell, the first turns wholly invalid and
  // the second marks cell 1 alone.
  auto* wholeSkirt = MakeSkirt(false);
  auto* cellSkirt = MakeSkirt(true);
  auto* piece = MakePiece("domino", Iso::PolyominoType::Domino, Iso::PolyShape::I);
  piece->CanMove = true;
  // Cell 0 on the open (3, 2), cell 1 over the blocker at (3, 3), which it may not stand on.
  grid->PlaceItem(piece, {3, 2}, Velmora::Direction::UP);
  grid->PerformGridPlacementTest(piece);
  Lift(piece);
  ASSERT_FALSE(grid->activeSelectionState.currentPlacementTest.IsLegal());
  for (auto* s : wholeSkirt->LiveSprites()) EXPECT_EQ(s->Sprite()->color, Invalid);
  for (auto* s : cellSkirt->LiveSprites())
    EXPECT_EQ(s->Sprite()->color, s->CellIndex == 1 ? Invalid : Valid) << "cell " << s->CellIndex;
}

TEST_F(SkirtTest, IllegalPlacementFlashesFromWhereItBegan) {
  auto* skirt = MakeSkirt();
  Bus::Broadcast<Velmora::Logic::Iso::Puzzle::IIndicateIllegalPlacement>();  // no target: nothing
  auto* piece = Mono("mono");
  grid->PlaceItem(piece, {0, 0}, Velmora::Direction::UP);
  Lift(piece);
  auto* sprite = skirt->LiveSprites()[0]->Sprite();
  const float start = sprite->color.a;
  Bus::Broadcast<Velmora::Logic::Iso::Puzzle::IIndicateIllegalPlacement>();
  Frames(10);
  EXPECT_GT(sprite->color.a, start);
  Bus::Broadcast<Velmora::Logic::Iso::Puzzle::IIndicateIllegalPlacement>();
  // Starting from the alpha reached so far would leave the sprite more opaque after repeated
  // flashes, so the first start value is restored.
  EXPECT_FLOAT_EQ(sprite->color.a, start) << "a second flash restarts from the first one's start";
  Frames(70);
  EXPECT_FLOAT_EQ(sprite->color.a, start) << "two yoyo loops end where they began";
}

}  // namespace

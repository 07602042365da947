/*
 * Checks how a piece's sprites get their sort order, sprite names, flips and sorting layers. The
 * helpers build sprite objects and hand them to a graphic controller as cells, so UpdateGraphic
 * can be called directly without a grid. The order starts from a base worked out from the iso
 * position, and the place in the stack shifts it. The last test goes through a placed piece
 * instead, which finds its controller itself and switches layers when it becomes the persistent
 * target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/drawing/PieceGraphicController.h"
#include "board/drawing/PuzzlePiecePolyomino.h"
#include "host/core/Log.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/sprites/Sprite.h"
#include "src/board/BoardFixture.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
using Testing::BoardFixture;

class PieceGraphicsTest : public BoardFixture {
 protected:
  Host::Sprite* MakeSprite(Host::GameObject* parent, const std::string& name, Host::Vector3 iso) {
    auto* object = world->CreateObject(name, &parent->transform());
    object->AddComponent<Host::IsoTransform>()->SetPosition(iso);
    auto* sprite = object->AddComponent<Host::Sprite>();
    sprite->SetSprite("Board", "Block");
    return sprite;
  }
  // A controller with one cell at `iso`: a background, a foreground and `extras` further foregrounds.
  Iso::PieceGraphicController* MakeController(const std::string& name, Host::Vector3 iso, int extras = 0) {
    auto* object = world->CreateObject(name);
    auto* controller = object->AddComponent<Iso::PieceGraphicController>();
    Iso::CellGraphic cell;
    cell.background = Host::Handle<Host::Sprite>(MakeSprite(object, "bg", iso));
    cell.foreground = Host::Handle<Host::Sprite>(MakeSprite(object, "fg", iso));
    for (int j = 0; j < extras; ++j) cell.additionalForeground.emplace_back(MakeSprite(object, "extra", iso));
    controller->cellGraphics.push_back(cell);
    return controller;
  }
  // Lists the orders cell by cell as background, foreground, then extras, which is the sequence
  // the expected vectors rely on.
  static std::vector<int> Orders(const Iso::PieceGraphicController& c) {
    std::vector<int> out;
    for (auto* s : c.Sprites()) out.push_back(s->sortingOrder);
    return out;
  }
};

// x and z are summed before rounding, and the result is multiplied by -10: 2.5 + 1 = 3.5 rounds to
// 4 and gives -40, 1.5 + 1 = 2.5 rounds to 2 and gives -20. y has no part in it, so (0, 7, 0)
// gives 0.
TEST_F(PieceGraphicsTest, BaseSortOrderRoundsHalvesToEven) {
  const struct {
    Host::Vector3 iso;
    int expected;
  } cases[] = {{{2.5f, 0, 1}, -40}, {{1.5f, 0, 1}, -20}, {{0, 7, 0}, 0}, {{3, 0.8f, 2}, -50}};
  for (const auto& c : cases)
    EXPECT_EQ(Iso::PieceGraphicController::CalculateBaseSortOrder(c.iso), c.expected)
        << c.iso.x << "," << c.iso.y << "," << c.iso.z;
}

TEST_F(PieceGraphicsTest, SortOrdersFollowThePlaceInTheStack) {
  auto* c = MakeController("piece", {2.5f, 0, 1}, 2);  // base -40
  // These rows fit background = base + d and foreground = base + 2s - 1 - d, with extras counting
  // up from there. For s = 2 and d = 0 that is -40 and -40 + 4 - 1 = -37.
  const struct {
    int s, d;
    std::vector<int> expected;  // background, foreground, extra 0, extra 1
  } cases[] = {{1, 0, {-40, -39, -38, -37}}, {2, 1, {-39, -38, -37, -36}}, {2, 0, {-40, -37, -36, -35}}};
  for (const auto& k : cases) {
    c->UpdateGraphic(false, k.s, k.d, Velmora::Direction::UP);
    EXPECT_EQ(Orders(*c), k.expected) << "s=" << k.s << " d=" << k.d;
  }
  // The base is 0 here, so another piece would get 0 and 1; under this object name the background
  // goes one lower, to -1.
  auto* table = MakeController("Card Table", {0, 0, 0});
  table->UpdateGraphic(false, 1, 0, Velmora::Direction::UP);
  EXPECT_EQ(Orders(*table), (std::vector<int>{-1, 1}));
}

TEST_F(PieceGraphicsTest, TheLaterMatchingConfigWinsAndEmptyNamesHide) {
  auto* c = MakeController("piece", {1, 0, 1});
  const auto config = [](const char* bg, const char* fg, Velmora::Direction d) {
    Iso::PieceGraphicConfiguration k;
    k.direction = d;
    k.graphicSet.push_back({{bg, false, false}, {fg, true, false}, {}});
    return k;
  };
  // Two configs match UP and the second one wins, so the background is GridHighlight; its empty
  // foreground name switches that object off.
  c->graphicConfigs = {config("Tile", "Tile", Velmora::Direction::UP), config("GridHighlight", "", Velmora::Direction::UP),
                       config("Block", "Block", Velmora::Direction::RIGHT)};
  c->UpdateGraphic(false, 1, 0, Velmora::Direction::UP);
  Host::Sprite* bg = c->cellGraphics[0].background.Get();
  Host::Sprite* fg = c->cellGraphics[0].foreground.Get();
  EXPECT_EQ(bg->CurrentSpriteName(), "GridHighlight");
  EXPECT_FALSE(fg->gameObject()->activeSelf());
  // Going on to RIGHT must switch the hidden foreground back on.
  c->UpdateGraphic(false, 1, 0, Velmora::Direction::RIGHT);
  EXPECT_TRUE(fg->gameObject()->activeSelf());
  EXPECT_TRUE(fg->FlipX());

  c->UpdateGraphic(true, 2, 1, Velmora::Direction::DOWN);
  EXPECT_TRUE(Host::Log::Contains("Could not find matching graphic config: piece [Stacked] [DOWN]"));
  c->graphicConfigs.push_back(config("Tile", "Tile", Velmora::Direction::LEFT));
  // A second, empty entry makes the config describe two cells where the controller has one.
  c->graphicConfigs.back().graphicSet.push_back({});
  c->UpdateGraphic(false, 2, 1, Velmora::Direction::LEFT);
  EXPECT_TRUE(Host::Log::Contains("Graphic config cell count mismatch: Cell Count (1), Config Cell Count (2)"));
  EXPECT_EQ(bg->CurrentSpriteName(), "Block") << "a mismatched config changes no sprite";
  // The base at (1, 0, 1) is -20, giving -20 + 1 and -20 + 4 - 1 - 1.
  EXPECT_EQ(Orders(*c), (std::vector<int>{-19, -18})) << "but the orders still follow the stack";
}

TEST_F(PieceGraphicsTest, TheSelectedPieceDrawsOnTheActiveLayers) {
  auto* grid = MakeGrid("Floor", 3, 3);
  auto* object = world->CreateObject("Lamp");
  auto* controller = object->AddComponent<Iso::PieceGraphicController>();
  auto* cellObject = world->CreateObject("Cell 0", &object->transform());
  cellObject->AddComponent<Iso::IsoCell>();
  Iso::CellGraphic cell;
  cell.background = Host::Handle<Host::Sprite>(MakeSprite(cellObject, "bg", {}));
  cell.foreground = Host::Handle<Host::Sprite>(MakeSprite(cellObject, "fg", {}));
  // The list gets a copy, but its handles refer to the same sprites, so the checks below can read
  // through the local cell.
  controller->cellGraphics.push_back(cell);
  auto* piece = object->AddComponent<Iso::PuzzlePiecePolyomino>();
  piece->SetPolyomino(Iso::PolyominoFactory::MakePolyomino(Iso::PolyominoType::Monomino, Iso::PolyShape::O));
  piece->SetIsSelectable(true);
  grid->PlaceItem(piece, {2, 1}, Velmora::Direction::UP);
  ASSERT_TRUE(piece->IsPlaced());
  ASSERT_EQ(piece->RendererCache().size(), 2u);
  EXPECT_EQ(piece->GraphicController(), controller);

  piece->SetAsPersistentTarget(true);
  EXPECT_EQ(cell.background->sortingLayerName, "Active");
  EXPECT_EQ(cell.foreground->sortingLayerName, "Active2");
  // The sprites stand on the cell: grid (2, 1) is iso (2, 0.8, 1), base order -30.
  EXPECT_EQ(cell.background->sortingOrder, -30);
  EXPECT_EQ(cell.foreground->sortingOrder, -29);
  piece->SetAsPersistentTarget(false);
  EXPECT_EQ(cell.background->sortingLayerName, "FloorLayer2");
  EXPECT_EQ(cell.foreground->sortingLayerName, "FloorLayer3");
}

}  // namespace

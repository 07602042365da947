// Shape table, factory and quarter turns.
#include <gtest/gtest.h>

#include "board/shapes/PolyominoFactory.h"
#include "board/shapes/ShapeTable.h"

namespace Velmora::Logic::Iso {
namespace {

using Cells = std::vector<CellCoord>;
using R = RotationDirection;

// Joins the cells in list order, so comparing two texts checks the order of the cells as well as
// their positions, and a failure prints them readably.
std::string Text(const Cells& cells) {
  std::string s;
  for (auto c : cells) s += c.ToString();
  return s;
}

TEST(Polyomino, EveryListedPairBuildsWithItsCellCount) {
  // Looked up with at(), which throws for a type missing here, so a newly listed type needs an
  // entry in this map.
  const std::map<PolyominoType, int> sizes = {
      {PolyominoType::Monomino, 1}, {PolyominoType::Domino, 2},  {PolyominoType::Tromino, 3},
      {PolyominoType::Tetromino, 4}, {PolyominoType::Pentomino, 5}, {PolyominoType::Hexomino, 6},
      {PolyominoType::Octomino, 8}, {PolyominoType::Nonomino, 9}, {PolyominoType::Decomino, 10},
      {PolyominoType::Dodecomino, 12}};
  const auto pairs = ShapeTable::ListedPairs();
  int hexominoes = 0;
  for (auto [type, shape] : pairs) {
    auto poly = PolyominoFactory::MakePolyomino(type, shape);
    // An assertion, since the checks after it dereference the result.
    ASSERT_NE(poly, nullptr) << ToText(type) << " " << ToText(shape);
    EXPECT_EQ(poly->Count(), sizes.at(type)) << ToText(type) << " " << ToText(shape);
    EXPECT_EQ(poly->GetPolyType(), type);
    // Shapes are built with their bounding box at the origin. The corner itself need not be a
    // cell: J has its root at (1, 0).
    EXPECT_EQ(poly->Bounds().min, (CellCoord{0, 0})) << ToText(type) << " " << ToText(shape);
    if (type == PolyominoType::Hexomino) ++hexominoes;
  }
  // There are 35 free hexominoes, counting turned and mirrored forms as one, so a lost table entry
  // shows here.
  EXPECT_EQ(hexominoes, 35);
}

TEST(Polyomino, UnlistedPairsGiveNone) {
  // Mixes names not listed for a type, types without that name, and numbers cast straight to the
  // enums; each must give null instead of some default shape.
  const std::pair<PolyominoType, PolyShape> unlisted[] = {
      {PolyominoType::Hexomino, PolyShape::F}, {PolyominoType::Hexomino, PolyShape::N},
      {PolyominoType::Hexomino, PolyShape::T}, {PolyominoType::Hexomino, PolyShape::W},
      {PolyominoType::Hexomino, PolyShape::Y}, {PolyominoType::Hexomino, PolyShape::Z},
      {PolyominoType::Tromino, PolyShape::T}, {PolyominoType::Septomino, PolyShape::O},
      {PolyominoType::Octomino, PolyShape::I}, {static_cast<PolyominoType>(11), PolyShape::O},
      {PolyominoType::Tetromino, static_cast<PolyShape>(99)}};
  for (auto [type, shape] : unlisted)
    EXPECT_EQ(PolyominoFactory::MakePolyomino(type, shape), nullptr) << ToText(type) << " " << ToText(shape);
}

TEST(Polyomino, MonominoAndDominoIgnoreTheName) {
  auto m = PolyominoFactory::MakePolyomino(PolyominoType::Monomino, PolyShape::Z);
  auto d = PolyominoFactory::MakePolyomino(PolyominoType::Domino, PolyShape::T);
  ASSERT_TRUE(m && d);
  EXPECT_EQ(m->GetPolyShape(), PolyShape::O);
  EXPECT_EQ(d->GetPolyShape(), PolyShape::I);
  EXPECT_TRUE(m->Equals(PolyominoFactory::MakePolyomino(PolyominoType::Monomino, PolyShape::A).get()));
  EXPECT_FALSE(m->Equals(nullptr));
  EXPECT_FALSE(m->Equals(d.get()));
}

// One row: the shape is built, its root moved to root, then turns are applied in order. The
// expected cells run row by row, by y and then x, and expectedRoot is the first of them.
struct TurnCase {
  const char* name;
  PolyominoType type;
  PolyShape shape;
  CellCoord root;  // where the root is set first
  std::vector<R> turns;
  Cells expected;
  CellCoord expectedRoot;
};

// The root is not carried along with its old cell; after a turn it is the first cell in row order.
// The T shows the corner rule away from the origin: its box starts at (3, 2) before and after. The
// two F rows, four turns one way and one turn there and back, must return to the starting cells.
TEST(Polyomino, QuarterTurnsKeepTheMinimumCorner) {
  const TurnCase cases[] = {
      {"L clockwise", PolyominoType::Tromino, PolyShape::L, {0, 0}, {R::Clockwise}, {{1, 0}, {0, 1}, {1, 1}}, {1, 0}},
      {"L counter", PolyominoType::Tromino, PolyShape::L, {0, 0}, {R::CounterClockwise}, {{0, 0}, {1, 0}, {0, 1}}, {0, 0}},
      {"domino cw", PolyominoType::Domino, PolyShape::I, {0, 0}, {R::Clockwise}, {{0, 0}, {1, 0}}, {0, 0}},
      {"domino ccw", PolyominoType::Domino, PolyShape::I, {0, 0}, {R::CounterClockwise}, {{0, 0}, {1, 0}}, {0, 0}},
      {"T moved", PolyominoType::Tetromino, PolyShape::T, {3, 2}, {R::Clockwise}, {{3, 2}, {3, 3}, {4, 3}, {3, 4}}, {3, 2}},
      {"four cw", PolyominoType::Pentomino, PolyShape::F, {1, 0}, {R::Clockwise, R::Clockwise, R::Clockwise, R::Clockwise},
       {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}}, {1, 0}},
      {"cw then ccw", PolyominoType::Pentomino, PolyShape::F, {1, 0}, {R::Clockwise, R::CounterClockwise},
       {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}}, {1, 0}},
  };
  for (const auto& c : cases) {
    auto poly = PolyominoFactory::MakePolyomino(c.type, c.shape);
    // Moves the whole shape, so the turns that follow are tested at the new position.
    poly->SetRoot(c.root);
    for (auto t : c.turns) poly->Rotate(t);
    EXPECT_EQ(Text(poly->Points()), Text(c.expected)) << c.name;
    EXPECT_EQ(poly->GetRoot(), c.expectedRoot) << c.name;
  }
}

TEST(Polyomino, RootsAwayFromTheCornerAndSetRoot) {
  auto j = PolyominoFactory::MakePolyomino(PolyominoType::Tetromino, PolyShape::J);
  EXPECT_EQ(j->GetRoot(), (CellCoord{1, 0}));
  EXPECT_EQ(j->Bounds().min, (CellCoord{0, 0}));
  // The root goes from (1, 0) to (5, 5), a shift of (4, 5) for each cell: the foot at (0, 2) lands
  // on (4, 7).
  j->SetRoot({5, 5});
  EXPECT_EQ(Text(j->Points()), Text({{5, 5}, {5, 6}, {4, 7}, {5, 7}}));
  auto y = PolyominoFactory::MakePolyomino(PolyominoType::Pentomino, PolyShape::Y);
  EXPECT_EQ(y->GetRoot(), (CellCoord{2, 0}));
  // The offset that brings the shape back to the origin. After the shift the bounding corner is
  // (4, 5), so it is (-4, -5), measured from that corner and not from the root.
  EXPECT_EQ(j->GetCanonicalPosition(), (CellCoord{-4, -5}));
}

TEST(Polyomino, ClonesLeaveTheMasterAlone) {
  auto master = PolyominoFactory::MakePolyomino(PolyominoType::Tromino, PolyShape::L);
  // Kept as text, a copy that later changes to the master cannot alter.
  const auto before = Text(master->Points());
  auto turned = master->RotateClone(R::Clockwise);
  auto moved = master->TranslateClone({2, 3});
  EXPECT_EQ(Text(master->Points()), before);
  EXPECT_NE(Text(turned->Points()), before);
  EXPECT_EQ(moved->GetRoot(), (CellCoord{2, 3}));
  // Equality ignores position: the clone stands at (2, 3) and the master at the origin.
  EXPECT_TRUE(moved->Equals(master.get()));
  // The canonical clone undoes the move, back from (2, 3) to (0, 0).
  EXPECT_EQ(moved->GetCanonicalClone()->GetRoot(), (CellCoord{0, 0}));
}

}  // namespace
}  // namespace Velmora::Logic::Iso

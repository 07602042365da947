// The solution checker: names choose the candidates, facings and alternate facings, alternate solutions.
#include "src/board/PuzzleFixture.h"

namespace Testing {
namespace {

using Velmora::Direction;
using Checker = Play::IsoPuzzleSolutionChecker;

// CheckCondition is tested on loose pieces and a grid made by hand, while the whole-board checks
// run on a started puzzle.
class SolutionCheckTest : public PuzzleFixture {};

TEST_F(SolutionCheckTest, OneCondition) {
  auto* crate = Mono("Crate");
  auto* grid = MakeGrid("Floor", 4, 4);
  grid->PlaceItem(crate, {1, 1}, Direction::RIGHT);
  // Same name as the placed crate but never put on a grid, so placement alone tells the two apart.
  auto* offBoard = Mono("Crate");
  struct Case {
    const char* what;
    Play::SolveCondition condition;
    const Iso::IsoPolyomino* piece;
    bool met;
  };
  // Leaves the match switches at their defaults, which compare name, cell and facing: the wrong
  // cell, wrong facing and other name cases each differ in one of them and fail.
  auto cond = [](const char* name, int x, int y, Direction d, std::vector<Direction> alt = {}) {
    Play::SolveCondition c;
    c.name = name;
    c.location = {x, y};
    c.direction = d;
    c.alternateDirections = std::move(alt);
    return c;
  };
  Play::SolveCondition anyName = cond("Box", 1, 1, Direction::RIGHT);
  anyName.matchName = false;
  Play::SolveCondition nothing = cond("Crate", 0, 0, Direction::NONE);
  // With all three comparisons off, the condition has nothing left to reject, yet a piece off the
  // board must still fail it.
  nothing.matchName = nothing.matchPosition = nothing.matchRotation = false;
  const Case cases[] = {
      {"exact", cond("Crate", 1, 1, Direction::RIGHT), crate, true},
      {"wrong cell", cond("Crate", 2, 1, Direction::RIGHT), crate, false},
      {"wrong facing", cond("Crate", 1, 1, Direction::UP), crate, false},
      {"alternate facing", cond("Crate", 1, 1, Direction::UP, {Direction::LEFT, Direction::RIGHT}), crate, true},
      {"other name", cond("Box", 1, 1, Direction::RIGHT), crate, false},
      {"name not matched", anyName, crate, true},
      {"not placed never", nothing, offBoard, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Checker::CheckCondition(c.condition, c.piece), c.met) << c.what;
}

TEST_F(SolutionCheckTest, WholeChecksByNameAndConfiguration) {
  Start("Puzzles/Room");
  // The checker is given no board; it finds the running one by itself, so Start has to come first.
  Checker checker;
  auto* results = checker.CheckSolution();
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->NumberOfCorrectItems(), 2);  // rug and lamp stand where they belong
  EXPECT_EQ(results->NumberOfIncorrectItems(), 1);
  // The same object is filled again by each check, so numbers needed later must be read before the
  // next call.
  EXPECT_EQ(checker.CheckSolution(), results) << "the results object is reused";
  EXPECT_TRUE(Checker::PieceIsCorrect(Piece("Rug")));
  EXPECT_FALSE(Checker::PieceIsCorrect(Piece("Chair")));
  EXPECT_FALSE(Checker::PieceIsCorrect(Piece("Plant"))) << "no condition names it";
  // Takes effect at the next check, with the same checker. The board is unchanged, but the counts
  // go from 2 correct and 1 incorrect to 0 and 1.
  settings.enableAlternateSolutions = true;
  results = checker.CheckSolution();
  EXPECT_EQ(results->NumberOfCorrectItems(), 0);
  EXPECT_EQ(results->NumberOfIncorrectItems(), 1);
  checker.ClearResults();
  EXPECT_EQ(checker.Results(), nullptr);
}

TEST_F(SolutionCheckTest, IdenticalPiecesMeetConditionsInEitherAssignment) {
  Start("Puzzles/Crates");
  Checker checker;
  EXPECT_FLOAT_EQ(checker.CheckSolution()->PercentComplete(), 1.0f);
  // Swap the two crates: still both met.
  auto pieces = controller.PuzzlePiecePolys();
  ASSERT_EQ(pieces.size(), 2u);
  // Both crates leave the floor before either is put back; otherwise the first would be placed on
  // a cell the other still holds.
  for (auto* p : pieces) ASSERT_TRUE(Floor()->RemoveItem(p, false));
  Floor()->PlaceItem(pieces[0], {2, 1}, Direction::UP);
  Floor()->PlaceItem(pieces[1], {1, 1}, Direction::UP);
  EXPECT_FLOAT_EQ(checker.CheckSolution()->PercentComplete(), 1.0f);
}

// Adding an item as incorrect also takes one earlier occurrence of it off the correct list.
TEST_F(SolutionCheckTest, ResultsCountEveryAddAndRemoveOneOccurrence) {
  Play::SolutionComparisonResults results;
  // With nothing added the share is 0, not the result of dividing zero by zero.
  EXPECT_EQ(results.PercentComplete(), 0.0f);
  Play::SolveCondition a, b;
  results.AddCorrectItem(&a);
  results.AddCorrectItem(&a);
  results.AddIncorrectItem(&b);
  // Before this line a counts twice as correct and b once as incorrect. Now one a moves over,
  // leaving 1 correct and 2 incorrect, so the share is 1 / 3.
  results.AddIncorrectItem(&a);
  EXPECT_EQ(results.NumberOfCorrectItems(), 1);
  EXPECT_EQ(results.NumberOfIncorrectItems(), 2);
  EXPECT_FLOAT_EQ(results.PercentComplete(), 1.0f / 3.0f);
}

}  // namespace
}  // namespace Testing

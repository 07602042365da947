// Every authored puzzle under assets/Puzzles loads, builds its board and puts its pieces down without an error.
#include <filesystem>

#include "host/core/Log.h"
#include "src/board/PuzzleFixture.h"

namespace Testing {
namespace {

// Walks the puzzle folder and takes each JSON file through the board's start sequence of Init,
// load and the engine's Init step, then checks the log, the floor grids and the piece count. New
// puzzles are covered as soon as their file is there.
class AuthoredPuzzlesTest : public PuzzleFixture {};

TEST_F(AuthoredPuzzlesTest, EveryPuzzleStartsCleanly) {
  const auto folder = std::filesystem::path(VELMORA_ASSETS_DIR) / "Puzzles";
  ASSERT_TRUE(std::filesystem::exists(folder));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    auto puzzle = Host::Resources::Load<Play::PuzzleAsset>("Puzzles/" + name);
    ASSERT_NE(puzzle, nullptr) << name;
    Play::PlayableIsoPuzzleController board;
    board.Init();
    board.LoadPuzzleData(puzzle, nullptr);
    board.HandleGameStateInit();
    Frame();
    // The loop does not clear the log, so an error may be reported again under later names; look
    // at the first one.
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u) << name;
    EXPECT_FALSE(board.FloorGrids().empty()) << name;
    for (auto* grid : board.FloorGrids()) EXPECT_TRUE(grid->IsBuilt()) << name;
    EXPECT_EQ(board.GamePiecePolys().size(), puzzle->environmentPieces.size() + puzzle->puzzlePieces.size()) << name;
    board.Release();
  }
}

}  // namespace
}  // namespace Testing

// An authored puzzle: the scene, the board template, the pieces with their placements and the solve
// conditions. Read from JSON (assets/Puzzles/...); read-only at run time.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "board/drawing/GridOverlaySettings.h"
#include "board/play/EnvironmentPiece.h"
#include "board/play/GamePieceSettings.h"
#include "board/play/PuzzlePiece.h"
#include "board/play/SolveCondition.h"

namespace Velmora::Logic::Iso::Puzzle {

struct PuzzleAsset {
  std::string puzzleName;
  std::string sceneName;  // empty: "Puzzle Default"
  std::string gameBoard;  // board template path
  int nextPuzzlePieceID = 1;
  GridOverlaySettings overlaySettings;  // read leniently: a bad field is logged and keeps its default
  GamePieceSettings gamePieceSettings;
  std::vector<EnvironmentPiece> environmentPieces;
  std::vector<PuzzlePiece> puzzlePieces;
  std::vector<SolveCondition> solveConditions;
  std::vector<SolveCondition> altSolveConditions;
};

void from_json(const nlohmann::json& j, PuzzleAsset& a);

}  // namespace Velmora::Logic::Iso::Puzzle

// The saved placement of a puzzle's pieces. Keys are the field names in declaration order; Direction
// is saved as its number. An absent or empty piece list means nothing was saved.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "board/play/PlacementData.h"

namespace Velmora::Logic::Iso::Puzzle {

struct PieceState {
  int id = 0;
  std::string debugName;
  bool placed = false;
  PlacementData placement;
};

struct PuzzleState {
  std::vector<PieceState> pieceStates;
};

void from_json(const nlohmann::json& j, PieceState& s);
void to_json(nlohmann::json& j, const PieceState& s);
void from_json(const nlohmann::json& j, PuzzleState& s);
void to_json(nlohmann::json& j, const PuzzleState& s);

}  // namespace Velmora::Logic::Iso::Puzzle

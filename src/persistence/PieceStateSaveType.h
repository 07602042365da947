// Writes a piece's saved placement as a flat list of values, field by field in a fixed order, and reads
// it back: id, debugName, placed, gridName, location x, location y, direction (its number), stackPosition.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "persistence/PieceState.h"

namespace Velmora {

class PieceStateSaveType {
 public:
  static constexpr std::size_t FieldCount = 8;

  static nlohmann::json Write(const Logic::Iso::Puzzle::PieceState& state);
  // Into the given state; false (logged, the state untouched) when the list is not eight values of
  // the right kinds or the direction is not one of ours.
  static bool Read(const nlohmann::json& values, Logic::Iso::Puzzle::PieceState& state);
  static std::optional<Logic::Iso::Puzzle::PieceState> Read(const nlohmann::json& values);
};

}  // namespace Velmora

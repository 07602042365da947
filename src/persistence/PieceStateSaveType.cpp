/*
 * Turns a piece's saved placement into a flat JSON array and back. Each value is known only by its
 * index, so Write and Read must keep the same order. Read checks the whole array before it assigns
 * anything, so a rejected array leaves the caller's state as it was. The overload returning an
 * optional runs that same check on a state of its own.
 */
#include "persistence/PieceStateSaveType.h"

#include "host/core/Log.h"
#include "persistence/SaveJsonReader.h"

namespace Velmora {

using Logic::Iso::Puzzle::PieceState;

namespace {
// Mended: a huge unsigned value (2^64 - 1) used to wrap to -1 here and pass as an int.
bool IsInt(const nlohmann::json& value) {
  int ignored = 0;
  return SaveJsonReader::Read(value, ignored);
}
}  // namespace

nlohmann::json PieceStateSaveType::Write(const PieceState& state) {
  return nlohmann::json::array({state.id, state.debugName, state.placed, state.placement.gridName,
                                state.placement.location.x, state.placement.location.y,
                                static_cast<int>(state.placement.direction), state.placement.stackPosition});
}

bool PieceStateSaveType::Read(const nlohmann::json& values, PieceState& state) {
  // The size test comes before any indexing, and && stops at the first failure, so values[7] is
  // touched only in an array of eight. IsInt goes before get<int>, which would quietly cut a
  // fraction such as 2.5 down to 2.
  const bool valid = values.is_array() && values.size() == FieldCount && IsInt(values[0]) && values[1].is_string() &&
                     values[2].is_boolean() && values[3].is_string() && IsInt(values[4]) && IsInt(values[5]) &&
                     IsInt(values[6]) && values[6].get<int>() >= static_cast<int>(Direction::NONE) &&
                     values[6].get<int>() <= static_cast<int>(Direction::DOWN_RIGHT) && IsInt(values[7]);
  if (!valid) {
    Host::Log::ErrorFormat("A saved piece state is not {0} values of the expected kinds; it is ignored", FieldCount);
    return false;
  }
  // Comes after the kind checks because it reads both coordinates as ints.
  if (const Logic::Iso::Puzzle::CellLocation cell{values[4].get<int>(), values[5].get<int>()}; !cell.IsWithinBoardRange()) {
    Host::Log::ErrorFormat("A saved piece state names cell ({0}, {1}), beyond any board; it is ignored", cell.x, cell.y);
    return false;
  }
  state.id = values[0].get<int>();
  state.debugName = values[1].get<std::string>();
  state.placed = values[2].get<bool>();
  state.placement.gridName = values[3].get<std::string>();
  state.placement.location.x = values[4].get<int>();
  state.placement.location.y = values[5].get<int>();
  state.placement.direction = static_cast<Direction>(values[6].get<int>());
  state.placement.stackPosition = values[7].get<int>();
  return true;
}

std::optional<PieceState> PieceStateSaveType::Read(const nlohmann::json& values) {
  PieceState state;
  if (!Read(values, state)) return std::nullopt;
  return state;
}

}  // namespace Velmora

// The game modes an engine specs record can ask for.
#pragma once

#include <cstdint>
#include <string>

namespace Velmora {

enum class EngineType : std::int32_t {
  Menu = 0,
  SolutionEditor = 1,
  Puzzle = 2,
  Zoo = 3,
  Settings = 4,
  CrossSelling = 5,
  MainMenu = 6,
  Cutscene = 7,
  PrequelPuzzle = 8,
  Unlocks = 9,
  TolvennFact = 10,
};

// The enumeration name, or the number for a value outside the table.
std::string ToText(EngineType type);

}  // namespace Velmora

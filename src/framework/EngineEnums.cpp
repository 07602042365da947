// Names of the engine types and life-cycle values, as logs print them.
#include "framework/EngineType.h"
#include "framework/GameState.h"

namespace Velmora {

const char* ToText(GameState state) {
  switch (state) {
    case GameState::Init: return "Init";
    case GameState::Start: return "Start";
    case GameState::Stop: return "Stop";
    case GameState::Pause: return "Pause";
    case GameState::Resume: return "Resume";
    case GameState::Save: return "Save";
    case GameState::Reset: return "Reset";
  }
  // A value outside the enumeration, such as 7 cast to GameState, matches no case and prints as
  // "Init", so that text in a log does not prove the state was Init.
  return "Init";
}

std::string ToText(EngineType type) {
  static const char* const names[] = {"Menu",     "SolutionEditor", "Puzzle",        "Zoo",     "Settings",   "CrossSelling",
                                      "MainMenu", "Cutscene",       "PrequelPuzzle", "Unlocks", "TolvennFact"};
  const auto value = static_cast<std::int32_t>(type);
  // The table is indexed by the enumerator's number, so its order must follow EngineType: 8 gives
  // "PrequelPuzzle", while 11 falls through and prints "11".
  if (value >= 0 && value <= 10) return names[value];
  return std::to_string(value);
}

}  // namespace Velmora

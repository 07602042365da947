// The win screen's look-ups of the puzzle, the configuration and the save.
#include "puzzle/winscreen/WinScreenSources.h"

#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "persistence/ActiveGameSave.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::Puzzle::WinScreenSources {

using Bus = GrandCentralDispatch;

// Asks the bus only once a handler is known to exist. The result points into the puzzle object, so
// it is good only while that puzzle lives; fetch it again after a wait.
const WinScreenConfig* CurrentConfig() {
  if (!Bus::IsRequestRegistered<ICurrentPuzzle, PuzzleStoryElement*>()) return nullptr;
  const PuzzleStoryElement* puzzle = Bus::Request<ICurrentPuzzle, PuzzleStoryElement*>();
  return puzzle ? &puzzle->winScreenConfig : nullptr;
}

const std::vector<UI::TolvennAwarenessItem>* AwarenessItems() {
  if (!Bus::IsRequestRegistered<IMainGameConfig, GameConfig*>()) return nullptr;
  const GameConfig* config = Bus::Request<IMainGameConfig, GameConfig*>();
  // Null at any step, be it no configuration or one As does not give as PrequelGameConfig, ends in
  // a null result.
  const auto* game = config ? config->As<UI::PrequelGameConfig>() : nullptr;
  return game ? &game->gameFlowConfigs.awarenessItems : nullptr;
}

// Hands out the record's own list, so a push_back by the caller changes the save data directly. A
// record without unlocksState also gives null.
std::vector<std::string>* UnlockedBonusItemIDs() {
  TolvennsPuzzleGameSave* record = ActiveGameSave();
  return record && record->unlocksState ? &record->unlocksState->unlockedBonusItemIDs : nullptr;
}

}  // namespace Velmora::Puzzle::WinScreenSources

// The puzzle components' way to the active save record.
#include "puzzle/ActiveGameSave.h"

#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora::Puzzle {

TolvennsPuzzleGameSave* ActiveGameSave() {
  if (PersistentStateManager::IsNull()) return nullptr;
  const auto save = PersistentStateManager::Instance()->GetActiveSlotGameSave();
  // The slot table keeps the record alive; the pointer is good until the next load replaces it.
  return save ? save->As<TolvennsPuzzleGameSave>().get() : nullptr;
}

void SaveActiveGameSave() {
  if (!PersistentStateManager::IsNull()) PersistentStateManager::Instance()->SaveActiveSlotGameSave();
}

}  // namespace Velmora::Puzzle

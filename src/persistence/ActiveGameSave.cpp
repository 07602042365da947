// The active save record, looked up in one place.
#include "persistence/ActiveGameSave.h"

#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora {

std::shared_ptr<TolvennsPuzzleGameSave> SharedActiveGameSave() {
  if (PersistentStateManager::IsNull()) return nullptr;
  const auto save = PersistentStateManager::Instance()->GetActiveSlotGameSave();
  return save ? save->As<TolvennsPuzzleGameSave>() : nullptr;
}

TolvennsPuzzleGameSave* ActiveGameSave() {
  // The slot table keeps the record alive; the pointer is good until the next load replaces it.
  return SharedActiveGameSave().get();
}

void SaveActiveGameSave() {
  if (!PersistentStateManager::IsNull()) PersistentStateManager::Instance()->SaveActiveSlotGameSave();
}

}  // namespace Velmora

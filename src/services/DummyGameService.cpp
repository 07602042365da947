/*
 * Keeps slots in a map of shared byte arrays, so a load hands back the same array that was saved.
 */
#include "services/DummyGameService.h"

namespace Velmora {

GSError DummyGameService::Initialize(IGameServiceStatusHandler* statusHandler) {
  _statusHandler = statusHandler;
  if (_statusHandler) _statusHandler->InitializeSuccessful();
  return GSError::None;
}

GSError DummyGameService::SaveToSlot(SlotId slotId, const ByteArray& dataBlob) {
  _slotData[slotId] = dataBlob;
  return GSError::None;
}

GSError DummyGameService::LoadFromSlot(SlotId slotId, ByteArray& dataBlob) {
  const auto found = _slotData.find(slotId);
  if (found == _slotData.end()) {
    dataBlob = nullptr;
    return GSError::SlotDataMissing;
  }
  // A slot saved with a null array is still found: the load gives None and null, not
  // SlotDataMissing.
  dataBlob = found->second;
  return GSError::None;
}

GSError DummyGameService::EraseSlot(SlotId slotId) {
  // Erasing a slot that holds nothing also succeeds.
  _slotData.erase(slotId);
  return GSError::None;
}

}  // namespace Velmora

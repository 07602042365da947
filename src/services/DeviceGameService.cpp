/*
 * Keeps each slot as a file by wrapping a short-lived GameSaveFile around a slot call and turning
 * its outcome into a GSError. No slot data stays in memory between calls; what persists is the
 * library, the status handler and the reason for the last failed save.
 */
#include "services/DeviceGameService.h"

#include "host/core/Log.h"
#include "host/storage/DataFolder.h"
#include "services/GameSaveFile.h"

namespace Velmora {

DeviceGameService::DeviceGameService(std::string dataFolder)
    : _library(dataFolder.empty() ? Host::DataFolder::Current() : std::move(dataFolder)) {}

GSError DeviceGameService::Initialize(IGameServiceStatusHandler* statusHandler) {
  _statusHandler = statusHandler;
  // The handler is called before Initialize returns, so it must be ready by then; null is
  // accepted.
  if (_statusHandler) _statusHandler->InitializeSuccessful();
  return GSError::None;
}

GSError DeviceGameService::SaveToSlot(SlotId slotId, const ByteArray& dataBlob) {
  GameSaveFile file(_library, slotId.ToString());
  file.DataBlob = dataBlob;
  if (const auto saved = file.Save(); !saved) {
    _lastSaveError = saved.error;
    return GSError::WriteFailed;
  }
  // Cleared on success, so the text belongs to the latest save and not to an older failure.
  _lastSaveError.clear();
  return GSError::None;
}

GSError DeviceGameService::LoadFromSlot(SlotId slotId, ByteArray& dataBlob) {
  // Nulled first so that no failure path leaves the caller with older bytes.
  dataBlob = nullptr;
  GameSaveFile file(_library, slotId.ToString());
  if (!file.Load()) return file.LastReadFailed() ? GSError::ReadFailed : GSError::SlotDataMissing;
  dataBlob = file.DataBlob;
  return GSError::None;
}

GSError DeviceGameService::EraseSlot(SlotId slotId) {
  GameSaveFile file(_library, slotId.ToString());
  // A missing file is not an error; one that stays is (the file model has logged why).
  return file.DeleteFile() == TaggedFileError::DeleteFailed ? GSError::EraseFailed : GSError::None;
}

void DeviceGameService::KeepLastGoodSlotData(SlotId slotId) {
  GameSaveFile file(_library, slotId.ToString());
  if (!file.FileExists()) return;
  if (const auto kept = file.KeepLastGood(); !kept) Host::Log::WarningFormat("No last good copy kept: {0}", kept.error);
}

GSError DeviceGameService::SetAsideSlotData(SlotId slotId, ByteArray& fallback) {
  fallback = nullptr;
  GameSaveFile file(_library, slotId.ToString());
  // SlotDataMissing covers each failure here, including a file that could not be set aside;
  // fallback then stays null.
  if (!file.SetAsideAndLoadLastGood()) return GSError::SlotDataMissing;
  fallback = file.DataBlob;
  return GSError::None;
}

}  // namespace Velmora

// What a game service reports back to the save pipeline.
#pragma once

namespace Velmora {

class IGameServiceStatusHandler {
 public:
  virtual ~IGameServiceStatusHandler() = default;
  virtual void InitializeSuccessful() = 0;
  virtual void InitializeUnsuccessful() = 0;
  virtual void GameSaveSynchronizeSuccessful() = 0;
  virtual void GameSaveSynchronizeUnsuccessful() = 0;
  virtual void NewGameSaveOnServer() = 0;
  virtual void InitialDataSynced() = 0;
  virtual void MemoryLimitExceeded() = 0;
  virtual void AccountChanged() = 0;
};

}  // namespace Velmora

// The game service and save slots chosen when the game was installed, kept in the file "install_info".
// One current record and one file model per process.
#pragma once

#include <memory>
#include <vector>

#include "framework/GameServiceId.h"
#include "persistence/IVersioned.h"
#include "services/SlotId.h"

namespace Velmora {

class InstallInfoFile;

class InstallInfo : public IVersioned {
 public:
  static constexpr int InitialVersion = 0;
  static constexpr int CurrentVersion = 0;

  GameServiceId gameServiceId = GameServiceId::DUM;
  std::vector<SlotId> slotIds;

  int Version() const override { return CurrentVersion; }

  // Makes, saves and returns the record; an existing current record is returned unchanged (logged).
  static std::shared_ptr<InstallInfo> Create(GameServiceId defaultGameService, std::vector<SlotId> slotIds);
  // Drops the current record and reads the file again; nothing when there is no file.
  static std::shared_ptr<InstallInfo> Load();
  static std::shared_ptr<InstallInfo> Current();
  // Writes the current record ("gsid", "sids"), creating the file first when it is missing.
  static void Save();
};

}  // namespace Velmora

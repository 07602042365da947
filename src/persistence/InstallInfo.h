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
  // Drops the current record and reads the file again; nothing when there is no file or it cannot
  // be used (logged). A file this build cannot read (too new, bad version or fields) is then kept
  // as it is: Save refuses to write over it.
  static std::shared_ptr<InstallInfo> Load();
  static std::shared_ptr<InstallInfo> Current();
  // Writes the current record ("Ver", "gsid", "sids") in one write. False (logged once) when there is
  // no current record, when the file on disk must be kept, or when the write failed.
  static bool Save();
};

}  // namespace Velmora

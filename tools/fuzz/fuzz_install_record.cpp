// The install record ("install_info" of the data folder), as a crash, another build of the game or a
// curious player may leave it: a record read back is written and read again to the same values, and
// a file that cannot be used is never lost (kept as it is, or moved aside before a new one is made).
// Seeds: tools/fuzz/seeds/install_record
#include <algorithm>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "host/storage/DataFolder.h"
#include "persistence/InstallInfo.h"
#include "persistence/InstallInfoFile.h"

namespace {
bool IsBlank(const std::uint8_t* data, std::size_t size) {
  return std::all_of(data, data + size, [](std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

std::size_t FilesIn(const std::filesystem::path& folder) {
  std::size_t count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) count += entry.is_regular_file();
  return count;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  const std::string folder = Fuzz::FreshDataFolder();
  Host::DataFolder::Use(folder);
  const Velmora::InstallInfoFile model;
  const auto path = model.settings.PathOf(model.FileName());
  if (!path) __builtin_trap();
  std::filesystem::create_directories(std::filesystem::path(*path).parent_path());
  Fuzz::WriteFile(*path, data, size);

  if (const auto loaded = Velmora::InstallInfo::Load()) {
    const auto service = loaded->gameServiceId;
    const auto slots = loaded->slotIds;
    if (!Velmora::InstallInfo::Save()) return 0;
    const auto again = Velmora::InstallInfo::Load();
    if (!again || again->gameServiceId != service || again->slotIds != slots) __builtin_trap();
    return 0;
  }
  // Unusable: the game then makes a new record; the old file stays, as it is or beside the new one.
  const auto folderOfRecord = std::filesystem::path(*path).parent_path();
  (void)Velmora::InstallInfo::Create(Velmora::GameServiceId::DEV, {Velmora::SlotId{0}});
  if (FilesIn(folderOfRecord) < 1) __builtin_trap();
  if (!IsBlank(data, size) && std::filesystem::exists(*path) && FilesIn(folderOfRecord) == 1) {
    // Only one file left where the player's was: it must still be the player's (a blank one holds
    // nothing to keep, so the new record may take its place).
    std::error_code error;
    if (std::filesystem::file_size(*path, error) != size) __builtin_trap();
  }
  return 0;
}

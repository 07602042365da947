// The preference store's file, as a crash, a full disk or a curious player may leave it: a broken
// file is moved aside (never lost, never silently overwritten), and what is set afterwards is read
// back by the next start.
// Seeds: tools/fuzz/seeds/preference_store
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "host/storage/PreferenceStore.h"

namespace {
std::size_t FilesIn(const std::string& folder) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.is_regular_file();
  return count;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  const std::string folder = Fuzz::FreshDataFolder();
  Fuzz::WriteFile(folder + "/" + Host::PreferenceStore::FileName, data, size);
  Host::PreferenceStore store(folder);
  // The file is where it was, or set aside beside it.
  if (FilesIn(folder) != 1) __builtin_trap();
  const auto before = store.GetString("player-1");
  if (!store.SetString("fuzz-key", "fuzz value")) return 0;
  Host::PreferenceStore next(folder);
  if (next.GetString("fuzz-key") != std::optional<std::string>("fuzz value")) __builtin_trap();
  if (next.GetString("player-1") != before) __builtin_trap();
  return 0;
}

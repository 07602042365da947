/*
 * Loads a JSON object of strings into a map once, then answers reads from that map and rewrites
 * the whole file when it changes. SetString and DeleteKey alter the map before calling Flush, so
 * after a failed write memory is ahead of the file. The next successful Flush writes those changes
 * too.
 */
#include "host/storage/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "host/storage/DataFolder.h"
#include "host/storage/FileSafety.h"

namespace Host {

PreferenceStore::PreferenceStore(std::string folder)
    : folder_(std::move(folder)), path_(folder_ + "/" + FileName) {
  const ReadResult read = AtomicFile::Read(path_);
  if (read.status == ReadResult::Status::Missing) return;
  if (read.status == ReadResult::Status::Ok) {
    // The false turns exceptions off, so broken text comes back as a discarded value.
    const auto parsed = nlohmann::json::parse(read.bytes, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
      for (const auto& [key, value] : parsed.items()) {
        // Members that are not strings are not loaded.
        if (value.is_string()) values_[key] = value.get<std::string>();
      }
      return;
    }
  } else {
    Log::Error(read.error);
  }
  FileSafety::Quarantine(path_);
}

std::optional<std::string> PreferenceStore::GetString(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

StorageResult PreferenceStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  return Flush();
}

StorageResult PreferenceStore::DeleteKey(const std::string& key) {
  // Deleting an absent key succeeds without touching the file.
  if (values_.erase(key) == 0) return {};
  return Flush();
}

StorageResult PreferenceStore::Flush() {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : values_) object[key] = value;
  if (!DataFolder::Ensure(folder_)) return StorageResult::Fail("the preference folder cannot be created");
  // Escapes non-ASCII text and replaces invalid UTF-8, on which dump would otherwise throw.
  StorageResult written =
      AtomicFile::Write(path_, object.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace));
  if (!written) Log::ErrorFormat("Preferences were not saved: {0}", written.error);
  return written;
}

}  // namespace Host

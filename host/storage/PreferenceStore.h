// Text values by key in one JSON file, written through with an atomic replace on every change.
// Keys are only ever JSON member names, never parts of a path.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "host/storage/AtomicFile.h"

namespace Host {

class PreferenceStore {
 public:
  static constexpr const char* FileName = "preferences.json";

  // Reads folder/preferences.json. A file that cannot be read is moved aside with its error logged,
  // and the store starts empty, so a broken file never stops the game or gets silently overwritten.
  explicit PreferenceStore(std::string folder);

  std::optional<std::string> GetString(const std::string& key) const;
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  // The value is kept in memory even when the write fails; the failure comes back and is logged.
  StorageResult SetString(const std::string& key, const std::string& value);
  StorageResult DeleteKey(const std::string& key);

  const std::string& path() const { return path_; }

 private:
  StorageResult Flush();

  std::string folder_;
  std::string path_;
  std::map<std::string, std::string> values_;
};

}  // namespace Host

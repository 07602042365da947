// Local files by relative name, as raw bytes or as named values ("tags") in one JSON object per file.
//
// File storage lives under a data folder and is read-write; resource storage is read-only under the
// asset roots. Names are relative, use "/", and have no empty, "." or ".." parts: anything else is
// refused with a logged error, so no name from data can leave its folder.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "host/storage/AtomicFile.h"

namespace Host {

enum class SaveLocation { File, Resources };

class SaveFileLibrary {
 public:
  // File storage below root (created 0700 on first write); Resources ignores root.
  explicit SaveFileLibrary(std::string root, SaveLocation location = SaveLocation::File);
  static SaveFileLibrary Resources() { return SaveFileLibrary({}, SaveLocation::Resources); }

  static bool IsSafeRelativePath(std::string_view name);

  SaveLocation location() const { return location_; }
  const std::string& root() const { return root_; }
  // The file behind a name; nothing (and an error logged) for an unsafe name.
  std::optional<std::string> PathOf(std::string_view name) const;

  // Raw mode.
  bool Exists(std::string_view name) const;
  StorageResult CreateEmpty(std::string_view name) const;
  ReadResult ReadAll(std::string_view name) const;
  StorageResult WriteAll(std::string_view name, std::string_view bytes) const;
  StorageResult Delete(std::string_view name) const;

  // Tagged mode: the file is one JSON object, tag name -> value. Nothing for a missing or broken
  // file (a broken one is logged).
  std::optional<nlohmann::json> ReadTags(std::string_view name) const;
  StorageResult WriteTags(std::string_view name, const nlohmann::json& tags) const;

 private:
  StorageResult Refuse(std::string_view name, const char* why) const;

  std::string root_;
  SaveLocation location_;
};

}  // namespace Host

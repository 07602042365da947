// A tagged file that carries its format version in the tag "Ver". Load checks the version and hands the
// other tags to the reader of that version; a file read from an older version is stamped current.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "persistence/VersionedTaggedFileError.h"
#include "services/TaggedFileModel.h"

namespace Velmora {

class VersionedTaggedFileModel : public TaggedFileModel {
 public:
  using Fields = std::map<std::string, nlohmann::json>;  // tag name -> value, "Ver" taken out

  static constexpr int Unversioned = -1;
  static constexpr int BaseVersion = 0;
  static constexpr const char* VersionTag = "Ver";

  explicit VersionedTaggedFileModel(const std::string& path) : TaggedFileModel(path, true) {}
  VersionedTaggedFileModel(Host::SaveFileLibrary library, const std::string& path)
      : TaggedFileModel(std::move(library), path, true) {}

  // Writes CurrentVersion() under "Ver".
  void CreateTags(Host::TagWriter& writer) override;

  virtual int OldestSupportedVersion() const = 0;
  virtual int CurrentVersion() const = 0;
  virtual VersionedTaggedFileError LoadFromOlderVersion(int version, const Fields& fields) = 0;
  virtual VersionedTaggedFileError LoadFromCurrentVersion(const Fields& fields) = 0;

  // A missing or unreadable file gives FileNotFound; a "Ver" that is not a whole number, or is
  // negative, gives VersionInvalid; a file without "Ver" counts as Unversioned.
  VersionedTaggedFileError Load();
};

}  // namespace Velmora

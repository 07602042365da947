// The file model of the install record: tags "Ver", "gsid" (game service id) and "sids" (slot ids).
#pragma once

#include <memory>

#include "persistence/VersionedTaggedFileModel.h"

namespace Velmora {

class InstallInfo;

class InstallInfoFile : public VersionedTaggedFileModel {
 public:
  static constexpr const char* Path = "install_info";

  InstallInfoFile();
  explicit InstallInfoFile(Host::SaveFileLibrary library);

  // The record that loads fill in; Save writes the one it is given.
  std::shared_ptr<InstallInfo> target;

  int OldestSupportedVersion() const override { return 0; }
  int CurrentVersion() const override { return 0; }
  VersionedTaggedFileError LoadFromOlderVersion(int version, const Fields& fields) override;
  // Broken "gsid" or "sids" values are logged and the record keeps its defaults (VersionInvalid).
  VersionedTaggedFileError LoadFromCurrentVersion(const Fields& fields) override;

  // Writes "Ver" (current), "gsid" and "sids" in one atomic write; the failure comes back unlogged.
  Host::StorageResult Save(const InstallInfo& info);
};

}  // namespace Velmora

// The two guards around a save file: a copy of the last content that loaded well, and moving an
// unreadable file aside (never deleting it) so nothing written later can destroy it.
#pragma once

#include <string>

#include "host/storage/AtomicFile.h"

namespace Host {

class FileSafety {
 public:
  static std::string LastGoodPath(const std::string& path) { return path + ".last-good"; }

  // Copies the file's current content over its last-good copy, with an atomic replace.
  static StorageResult KeepLastGood(const std::string& path);

  // Renames the file to path + ".corrupt-" + UTC stamp (plus "-2", "-3"... when that name is taken)
  // and logs the error with the new name. movedTo receives the new name.
  static StorageResult Quarantine(const std::string& path, std::string* movedTo = nullptr);
};

}  // namespace Host

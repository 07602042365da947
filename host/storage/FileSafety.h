// The two guards around a save file: a copy of the last content that loaded well, and moving an
// unreadable file aside (never deleting it) so nothing written later can destroy it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/storage/AtomicFile.h"

namespace Host {

class InstanceLock;

class FileSafety {
 public:
  static std::string LastGoodPath(const std::string& path) { return path + ".last-good"; }

  // Copies the file's current content over its last-good copy, with an atomic replace.
  static StorageResult KeepLastGood(const std::string& path);

  // Renames the file to path + ".corrupt-" + UTC stamp (plus "-2", "-3"... when that name is taken)
  // and logs the error with the new name. movedTo receives the new name.
  static StorageResult Quarantine(const std::string& path, std::string* movedTo = nullptr);

  // True for the name of a replace's temporary file: <name>.tmp-XXXXXX, six letters or digits.
  static bool IsTemporaryName(std::string_view name);
  // Removes the temporaries that a replace interrupted by a kill left directly in folder (never the
  // files they were replacing, which are whole). Only while lock is held, so no other running game
  // can be in the middle of a replace there; refused (0) otherwise. Returns how many were removed;
  // each one that stays is logged.
  static std::size_t RemoveStaleTemporaries(const InstanceLock& lock, const std::string& folder);
};

}  // namespace Host

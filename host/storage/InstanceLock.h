// One running game per data folder: a lock file held for the whole run, so two copies of the game
// can never overwrite each other's saves.
#pragma once

#include <string>

namespace Host {

class InstanceLock {
 public:
  static constexpr const char* FileName = "velmora.lock";

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock of folder (creating the folder). False when another running game holds it (or
  // the lock file cannot be made); the reason is logged and kept in error(). A folder that nothing
  // may write to (a read-only disk, no permission) is not logged: IsFolderReadOnly() then says so,
  // error() says why ("Read-only file system"), and the caller decides how to go on. No copy can
  // change a save there, so none needs the lock.
  bool TryAcquire(const std::string& folder);
  void Release();
  bool IsHeld() const { return fd_ >= 0; }
  bool IsFolderReadOnly() const { return readOnly_; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  bool readOnly_ = false;
  std::string error_;
};

}  // namespace Host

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
  // the lock file cannot be made); the reason is logged and kept in error().
  bool TryAcquire(const std::string& folder);
  void Release();
  bool IsHeld() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace Host

#include "host/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/storage/DataFolder.h"

namespace Host {

InstanceLock::~InstanceLock() { Release(); }

namespace {
bool MeansReadOnly(int error) { return error == EROFS || error == EACCES || error == EPERM; }
}  // namespace

bool InstanceLock::TryAcquire(const std::string& folder) {
  if (IsHeld()) return true;
  error_.clear();
  readOnly_ = false;
  if (std::string why; !DataFolder::Ensure(folder, &why)) {
    const int cause = errno;
    readOnly_ = MeansReadOnly(cause);
    error_ = readOnly_ ? std::string(std::strerror(cause))
                       : Format("The data folder {0} cannot be created: {1}", folder, why);
    if (!readOnly_) Log::Error(error_);
    return false;
  }
  const std::string path = folder + "/" + FileName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int cause = errno;
    // Mended: a read-only data folder stopped the game at start; nothing can be saved there, but
    // the game can be played.
    readOnly_ = MeansReadOnly(cause);
    error_ = readOnly_ ? std::string(std::strerror(cause))
                       : Format("Cannot open the lock file {0}: {1}", path, std::strerror(cause));
    if (!readOnly_) Log::Error(error_);
    return false;
  }
  // flock belongs to the open file, so it also keeps out a second lock taken in this very process;
  // the kernel drops it when the game ends, even after a crash.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    error_ = busy ? Format("Velmora is already running with the data folder {0}. Close the other copy first.", folder)
                  : Format("Cannot lock {0}: {1}", path, std::strerror(errno));
    Log::Error(error_);
    return false;
  }
  fd_ = fd;
  return true;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace Host

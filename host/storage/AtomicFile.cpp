/*
 * Replaces whole files by way of a temporary file, so that a reader or a crash meets either the
 * old content or the new one. Write creates, writes, syncs, renames and syncs the folder in that
 * order, and asks the test hook at each stage whether to fail there. Failures come back as results
 * with a reason. The hook and the in-place switch are shared by the whole process; with the switch
 * on, Write skips all of this and overwrites the file directly.
 */
#include "host/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"

namespace Host {

namespace {
AtomicFile::FailureHook& Hook() {
  static AtomicFile::FailureHook hook;
  static StaticReset reset([] { hook = nullptr; });
  return hook;
}

bool& InPlaceWrites() {
  static bool inPlace = false;
  static StaticReset reset([] { inPlace = false; });
  return inPlace;
}

bool Injected(AtomicStep step, const std::string& path) {
  const auto& hook = Hook();
  return hook && hook(step, path);
}

std::string Reason(AtomicStep step, const std::string& path, const char* why) {
  return Format("{0} failed for {1}: {2}", ToText(step), path, why);
}

// saves/a.json gives saves, /a.json gives the root, and a.json gives a dot for the current folder.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* at = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. EINTR
    // means a signal came before any byte was written, so the same piece is tried again.
    const ssize_t written = ::write(fd, at, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    at += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// The careless writer the crash trials' control runs compare against: the old content is gone the
// moment the file is opened, and the new one arrives a piece at a time.
StorageResult WriteInPlace(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return StorageResult::Fail(Reason(AtomicStep::WriteTemp, path, std::strerror(errno)));
  constexpr std::size_t Piece = 4096;
  // 10000 bytes go out as pieces of 4096, 4096 and 1808; empty content skips the loop and leaves
  // an empty file.
  for (std::size_t at = 0; at < bytes.size(); at += Piece) {
    if (!WriteAll(fd, bytes.substr(at, Piece))) {
      ::close(fd);
      return StorageResult::Fail(Reason(AtomicStep::WriteTemp, path, std::strerror(errno)));
    }
  }
  ::close(fd);
  return {};
}
}  // namespace

const char* ToText(AtomicStep step) {
  switch (step) {
    case AtomicStep::CreateTemp: return "CreateTemp";
    case AtomicStep::WriteTemp: return "WriteTemp";
    case AtomicStep::SyncTemp: return "SyncTemp";
    case AtomicStep::Rename: return "Rename";
    case AtomicStep::SyncFolder: return "SyncFolder";
    case AtomicStep::Remove: return "Remove";
  }
  return "?";
}

StorageResult AtomicFile::Write(const std::string& path, std::string_view bytes) {
  if (InPlaceWrites()) return WriteInPlace(path, bytes);
  // Beside the target, because rename cannot cross file systems. mkstemp fills in the six X's in
  // place, so it needs a writable buffer ending in a zero.
  std::string temp = path + ".tmp-XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  if (Injected(AtomicStep::CreateTemp, path)) return StorageResult::Fail(Reason(AtomicStep::CreateTemp, path, "injected"));
  // mkstemp makes the file 0600, so a save is never readable by other users even for a moment.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return StorageResult::Fail(Reason(AtomicStep::CreateTemp, path, std::strerror(errno)));
  temp.assign(name.data());

  // For failures while the descriptor is open. Callers build the strerror text before close and
  // unlink run, as those could change errno.
  auto abandon = [&](AtomicStep step, const char* why) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return StorageResult::Fail(Reason(step, path, why));
  };

  if (Injected(AtomicStep::WriteTemp, path)) return abandon(AtomicStep::WriteTemp, "injected");
  if (!WriteAll(fd, bytes)) return abandon(AtomicStep::WriteTemp, std::strerror(errno));
  if (Injected(AtomicStep::SyncTemp, path)) return abandon(AtomicStep::SyncTemp, "injected");
  // The data must be on disk before the rename; otherwise a power cut could leave the new name
  // with missing content.
  if (::fsync(fd) != 0) return abandon(AtomicStep::SyncTemp, std::strerror(errno));
  if (::close(fd) != 0) {
    ::unlink(temp.c_str());
    return StorageResult::Fail(Reason(AtomicStep::SyncTemp, path, std::strerror(errno)));
  }
  // After close the descriptor number may belong to another file, so from here on the cleanup only
  // unlinks.
  auto removeTemp = [&](const char* why) {
    ::unlink(temp.c_str());
    return StorageResult::Fail(Reason(AtomicStep::Rename, path, why));
  };
  if (Injected(AtomicStep::Rename, path)) return removeTemp("injected");
  if (::rename(temp.c_str(), path.c_str()) != 0) return removeTemp(std::strerror(errno));

  const std::string folder = FolderOf(path);
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  const bool injected = Injected(AtomicStep::SyncFolder, path);
  // The rename is a change to the folder, so the folder needs its own sync. The file is already
  // replaced by now, so a failure here still returns success.
  if (dirFd < 0 || injected || ::fsync(dirFd) != 0) {
    Log::WarningFormat("The folder of {0} could not be synced; the new content is in place but may not survive a power cut",
                       path);
  }
  if (dirFd >= 0) ::close(dirFd);
  return {};
}

ReadResult AtomicFile::Read(const std::string& path) {
  ReadResult result;
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) {
    // The status starts as Missing, so callers can tell an absent file from a failed read. An
    // existing empty file is Ok with no bytes.
    if (errno == ENOENT) return result;
    result.status = ReadResult::Status::Failed;
    result.error = Format("Cannot open {0}: {1}", path, std::strerror(errno));
    return result;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = ReadResult::Status::Failed;
      result.error = Format("Cannot read {0}: {1}", path, std::strerror(errno));
      // Drops what was read so far, so a failed read never hands out part of a file.
      result.bytes.clear();
      ::close(fd);
      return result;
    }
    result.bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  result.status = ReadResult::Status::Ok;
  return result;
}

bool AtomicFile::Exists(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links; a folder or a failed stat counts as not existing.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

StorageResult AtomicFile::Remove(const std::string& path) {
  if (Injected(AtomicStep::Remove, path)) return StorageResult::Fail(Reason(AtomicStep::Remove, path, "injected"));
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return {};
  return StorageResult::Fail(Format("Cannot delete {0}: {1}", path, std::strerror(errno)));
}

StorageResult AtomicFile::Move(const std::string& from, const std::string& to) {
  // A file already at the new name is replaced.
  if (::rename(from.c_str(), to.c_str()) == 0) return {};
  return StorageResult::Fail(Format("Cannot move {0} to {1}: {2}", from, to, std::strerror(errno)));
}

void AtomicFile::SetFailureHook(FailureHook hook) { Hook() = std::move(hook); }

void AtomicFile::SetUnsafeInPlaceWritesForCrashTrials(bool inPlace) {
  InPlaceWrites() = inPlace;
  if (inPlace) Log::Warning("Saves are written in place without a sync (a crash trial's control run): a crash can lose them.");
}

bool AtomicFile::UsesUnsafeInPlaceWrites() { return InPlaceWrites(); }

}  // namespace Host

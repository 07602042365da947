// Whole-file reads and crash-safe whole-file replaces: the old content stays until the new one is durable.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Host {

// The stages of a replace, in order; the failure hook can stop a replace at any of them, and a
// removal at Remove.
enum class AtomicStep { CreateTemp, WriteTemp, SyncTemp, Rename, SyncFolder, Remove };
const char* ToText(AtomicStep step);

struct StorageResult {
  bool ok = true;
  std::string error;  // why it failed, for the log; empty on success
  explicit operator bool() const { return ok; }
  static StorageResult Fail(std::string why) { return {false, std::move(why)}; }
};

struct ReadResult {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Missing;
  std::string bytes;
  std::string error;  // set when Failed
};

class AtomicFile {
 public:
  // Writes to a temporary file beside path, syncs it, renames it over path, then syncs the folder.
  // On any failure path keeps its old content (or stays absent), the temporary file is removed and
  // the reason comes back; nothing throws. A failed folder sync after the rename is only a warning:
  // the new content is already in place.
  static StorageResult Write(const std::string& path, std::string_view bytes);
  static ReadResult Read(const std::string& path);
  static bool Exists(const std::string& path);
  // A missing file is not an error.
  static StorageResult Remove(const std::string& path);
  // Moves a file to a new name in the same folder (also crash-safe: a rename is atomic).
  static StorageResult Move(const std::string& from, const std::string& to);

  // Tests make a replace fail at a chosen step: the hook returns true to fail there. Reset with the
  // other statics.
  using FailureHook = std::function<bool(AtomicStep step, const std::string& path)>;
  static void SetFailureHook(FailureHook hook);

  // For the crash trials' control runs only, switched on by options that only the trial programs
  // pass: every Write then truncates the file and rewrites it in place in 4 KB pieces without a sync,
  // as a plain output stream would, so a kill in the middle tears it and the trial shows it can see
  // a loss. Reset with the other statics.
  static void SetUnsafeInPlaceWritesForCrashTrials(bool inPlace);
  static bool UsesUnsafeInPlaceWrites();
};

}  // namespace Host

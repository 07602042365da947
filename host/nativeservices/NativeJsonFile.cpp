/*
 * Reads and writes one file through AtomicFile. A missing file is a normal empty start, while a
 * failed read or unusable content is logged and quarantined first.
 */
#include "host/nativeservices/NativeJsonFile.h"

#include "host/core/Log.h"
#include "host/storage/DataFolder.h"
#include "host/storage/FileSafety.h"

namespace Host {

bool NativeJsonFile::Exists() const { return AtomicFile::Exists(path()); }

nlohmann::json NativeJsonFile::Read() const {
  const ReadResult read = AtomicFile::Read(path());
  if (read.status == ReadResult::Status::Missing) return nlohmann::json::object();
  if (read.status == ReadResult::Status::Ok) {
    // The false turns parse exceptions off, so bad text comes back as a discarded value. Valid
    // JSON such as [1] still fails the object check.
    auto object = nlohmann::json::parse(read.bytes, nullptr, false);
    if (!object.is_discarded() && object.is_object()) return object;
    Log::ErrorFormat("Native services: {0} is not a JSON object.", path());
  } else {
    Log::ErrorFormat("Native services: {0} cannot be read: {1}", path(), read.error);
  }
  FileSafety::Quarantine(path());
  return nlohmann::json::object();
}

StorageResult NativeJsonFile::Write(const nlohmann::json& object) const {
  if (!DataFolder::Ensure(folder_)) return StorageResult::Fail("the folder " + folder_ + " cannot be created");
  // Escapes non-ASCII text and replaces invalid UTF-8, which would otherwise make dump throw.
  auto result = AtomicFile::Write(path(), object.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace));
  if (!result) Log::ErrorFormat("Native services: {0} was not written: {1}", path(), result.error);
  return result;
}

}  // namespace Host

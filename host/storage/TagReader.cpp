/*
 * Reads one named file through its library again on each call, either as an object of tags or as a
 * single JSON value.
 */
#include "host/storage/TagReader.h"

#include "host/core/Log.h"

namespace Host {

TagReader::TagReader(SaveFileLibrary library, std::string name) : library_(std::move(library)), name_(std::move(name)) {}

std::optional<nlohmann::json> TagReader::Read(const std::string& tag) const {
  auto tags = ReadTags();
  // Without the contains test, indexing would insert a null for an absent tag and return it.
  if (!tags || !tags->contains(tag)) return std::nullopt;
  return (*tags)[tag];
}

std::optional<nlohmann::json> TagReader::ReadContent() const {
  const ReadResult read = library_.ReadAll(name_);
  if (read.status != ReadResult::Status::Ok) {
    if (read.status == ReadResult::Status::Failed) Log::Error(read.error);
    return std::nullopt;
  }
  // An empty file gives nothing without a log entry.
  if (read.bytes.empty()) return std::nullopt;
  auto value = nlohmann::json::parse(read.bytes, nullptr, false);
  if (value.is_discarded()) {
    Log::ErrorFormat("The file {0} does not hold a readable value; it is ignored", name_);
    return std::nullopt;
  }
  return value;
}

}  // namespace Host

#include "host/storage/TagWriter.h"

namespace Host {

TagWriter::TagWriter(SaveFileLibrary library, std::string name) : library_(std::move(library)), name_(std::move(name)) {
  // Only an object is kept: a file without tags (one bare value) starts a writer with no tags.
  const ReadResult read = library_.ReadAll(name_);
  if (read.status != ReadResult::Status::Ok) return;
  auto existing = nlohmann::json::parse(read.bytes, nullptr, false);
  if (!existing.is_discarded() && existing.is_object()) tags_ = std::move(existing);
}

void TagWriter::Write(const std::string& tag, nlohmann::json value) {
  last_ = value;
  tags_[tag] = std::move(value);
}

StorageResult TagWriter::Save(bool useTags) const {
  if (useTags) return library_.WriteTags(name_, tags_);
  if (last_.is_null()) return library_.WriteAll(name_, {});
  return library_.WriteAll(name_, last_.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace));
}

const char* TagWriter::StorageKind() const {
  return library_.location() == SaveLocation::Resources ? "Resources" : "File";
}

}  // namespace Host

#include "host/storage/TagWriter.h"

#include "host/core/Format.h"
#include "host/storage/FileSafety.h"

namespace Host {

namespace {
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

TagWriter::TagWriter(SaveFileLibrary library, std::string name) : library_(std::move(library)), name_(std::move(name)) {
  const ReadResult read = library_.ReadAll(name_);
  if (read.status == ReadResult::Status::Failed) {
    existing_ = Existing::Unreadable;
    readError_ = read.error;
    return;
  }
  // A missing or empty file simply has no tags yet.
  if (read.status != ReadResult::Status::Ok || IsBlank(read.bytes)) return;
  auto existing = nlohmann::json::parse(read.bytes, nullptr, false);
  if (!existing.is_discarded() && existing.is_object()) {
    tags_ = std::move(existing);
    return;
  }
  // Broken, or one bare value (a file kept without tags): fine to replace whole, but saving tags
  // over it would drop what it holds, so a tagged save first moves it aside.
  existing_ = Existing::NotTags;
}

void TagWriter::Write(const std::string& tag, nlohmann::json value) {
  last_ = value;
  tags_[tag] = std::move(value);
}

StorageResult TagWriter::Save(bool useTags) {
  if (useTags) {
    // Mended: a file that could not be read used to start an empty writer, and this save then
    // replaced every tag it held with the few just written.
    if (existing_ == Existing::Unreadable)
      return StorageResult::Fail(
          Format("{0} could not be read ({1}); nothing was written, so its other tags are kept", name_, readError_));
    if (existing_ == Existing::NotTags) {
      const auto path = library_.PathOf(name_);
      if (!path) return StorageResult::Fail(Format("{0}: unsafe name", name_));
      // Quarantine logs where the old content went.
      if (StorageResult kept = FileSafety::Quarantine(*path); !kept) return kept;
      existing_ = Existing::None;
    }
    return library_.WriteTags(name_, tags_);
  }
  if (last_.is_null()) return library_.WriteAll(name_, {});
  return library_.WriteAll(name_, last_.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace));
}

const char* TagWriter::StorageKind() const {
  return library_.location() == SaveLocation::Resources ? "Resources" : "File";
}

}  // namespace Host

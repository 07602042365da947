// Gathers the tags of one tagged file and saves them in one atomic write. A writer opened on an existing
// file starts from that file's tags, so saving a few tags keeps the others. A file that holds no tags
// object (broken, or one bare value) is moved aside by a tagged save, never overwritten, and the move
// is logged; a file that cannot be read at all is not written over.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "host/storage/SaveFileLibrary.h"

namespace Host {

class TagWriter {
 public:
  TagWriter(SaveFileLibrary library, std::string name);

  void Write(const std::string& tag, nlohmann::json value);
  bool Has(const std::string& tag) const { return tags_.contains(tag); }
  const nlohmann::json& Tags() const { return tags_; }

  // With tags the file becomes one object of every tag; without, its whole content is the JSON text of
  // the value written last (nothing written: an empty file).
  StorageResult Save(bool useTags);

  const std::string& name() const { return name_; }
  // "File" or "Resources": where the writer's library keeps its files.
  const char* StorageKind() const;

 private:
  SaveFileLibrary library_;
  std::string name_;
  enum class Existing { None, NotTags, Unreadable };

  nlohmann::json tags_ = nlohmann::json::object();
  nlohmann::json last_;
  Existing existing_ = Existing::None;  // what the file held when the writer was opened
  std::string readError_;
};

}  // namespace Host

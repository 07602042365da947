// Reads one tagged file: every tag at once, or one tag, or (for a file kept without tags) the whole
// content as one JSON value. A missing, unreadable or broken file reads as empty; broken ones are logged.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "host/storage/SaveFileLibrary.h"

namespace Host {

class TagReader {
 public:
  TagReader(SaveFileLibrary library, std::string name);

  bool Exists() const { return library_.Exists(name_); }
  // The file's tags; nothing when it is missing or not a JSON object.
  std::optional<nlohmann::json> ReadTags() const { return library_.ReadTags(name_); }
  std::optional<nlohmann::json> Read(const std::string& tag) const;
  // The whole content of a file without tags, parsed as JSON; nothing when missing, empty or broken.
  std::optional<nlohmann::json> ReadContent() const;

  const std::string& name() const { return name_; }

 private:
  SaveFileLibrary library_;
  std::string name_;
};

}  // namespace Host

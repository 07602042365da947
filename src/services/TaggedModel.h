// One file of the tagged save-file library, named by a path inside the models' folder. A subclass says
// which tags a new file starts with.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "host/storage/SaveFileLibrary.h"
#include "host/storage/TagReader.h"
#include "host/storage/TagWriter.h"

namespace Velmora {

class TaggedModel {
 public:
  // Every model's file lies in this folder (of the data folder, or of the resources).
  static constexpr const char* Folder = "saves/";
  // Appended to a file's address, then the tag's name, to address one tag inside the file.
  static constexpr const char* TagSeparator = "?tag=";

  virtual ~TaggedModel() = default;

  std::string filePath;             // the file's address: folder + path + extension
  Host::SaveFileLibrary settings;   // file storage or resources

  virtual void CreateTags(Host::TagWriter& writer) = 0;

  // From now on filePath ends in "?tag=" and the model's reads address single tags.
  void PermanentlyAppendTag();
  // filePath without any "?tag=" part: the name the library knows the file by.
  std::string FileName() const;
  // The address of one tag of the file.
  std::string TagAddress(const std::string& tag) const;
  std::optional<nlohmann::json> ReadTag(const std::string& tag) const;

  Host::TagReader OpenReader() const { return Host::TagReader(settings, FileName()); }
  Host::TagWriter OpenWriter() const { return Host::TagWriter(settings, FileName()); }

 protected:
  TaggedModel(std::string filePath, Host::SaveFileLibrary settings);
};

}  // namespace Velmora

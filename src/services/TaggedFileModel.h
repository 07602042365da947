// A read-write tagged file in the data folder: "saves/" + path + ".txt". Written with tags unless
// useTags is off, in which case the file's whole content is one value.
#pragma once

#include <string>

#include "services/TaggedFileError.h"
#include "services/TaggedModel.h"

namespace Velmora {

class TaggedFileModel : public TaggedModel {
 public:
  static constexpr const char* Extension = ".txt";

  // In the process-wide data folder.
  explicit TaggedFileModel(const std::string& path, bool useTags = true);
  // In the given library's folder (tests, and services with their own folder).
  TaggedFileModel(Host::SaveFileLibrary library, const std::string& path, bool useTags = true);

  bool useTags;

  // A new file has no tags unless a subclass adds some.
  void CreateTags(Host::TagWriter& /*writer*/) override {}
  // An existing file is left as it is (FileAlreadyExists). A failed write is logged once and gives
  // WriteFailed; a failed delete gives DeleteFailed and leaves the file in place.
  virtual TaggedFileError CreateFile();
  virtual TaggedFileError DeleteFile();
  bool FileExists() const;
};

}  // namespace Velmora

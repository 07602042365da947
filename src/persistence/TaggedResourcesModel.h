// A read-only tagged file among the game's resources: "saves/" + path + ".bytes".
#pragma once

#include <string>

#include "services/TaggedModel.h"

namespace Velmora {

class TaggedResourcesModel : public TaggedModel {
 public:
  static constexpr const char* Extension = ".bytes";

  // A missing resource is logged; the model is still made and answers FileExists() false.
  explicit TaggedResourcesModel(const std::string& path);
  TaggedResourcesModel(const std::string& path, bool useTags);  // resources are always read with tags

  void CreateTags(Host::TagWriter& /*writer*/) override {}
  bool FileExists() const;
};

}  // namespace Velmora

// An animal's master resource: the furniture listed in its scroller (tag "fis") and its room
// template (tag "rp"), each read on first use and kept until Unload (the list) or the model goes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "persistence/TaggedResourcesModel.h"

namespace Velmora::QuibShared {

class AnimalMaster : public TaggedResourcesModel {
 public:
  static constexpr const char* furnitureInScrollerKey = "fis";
  static constexpr const char* roomTemplateKey = "rp";

  explicit AnimalMaster(const std::string& path);

  const std::string& Name() const { return name_; }
  const std::vector<std::string>& GetFurnitureInScroller();
  const std::string& GetRoomTemplate();
  void LoadAll();
  void Unload();
  void CreateTags(Host::TagWriter& writer) override;

 private:
  std::string name_;
  std::optional<std::vector<std::string>> furnitureInScroller_;
  std::string roomTemplate_;
};

}  // namespace Velmora::QuibShared

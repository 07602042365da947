// An animal's file with its house template under the tag "hp", read on first use and written at once.
#pragma once

#include <string>

#include "services/TaggedFileModel.h"

namespace Velmora::QuibShared {

class PlayerAnimal : public TaggedFileModel {
 public:
  static constexpr const char* hp = "hp";

  explicit PlayerAnimal(const std::string& path);
  PlayerAnimal(Host::SaveFileLibrary library, const std::string& path);

  // Empty until read: an empty value loads what the file holds under "hp" first.
  const std::string& HouseTemplate();
  void SetHouseTemplate(const std::string& value);
  void CreateTags(Host::TagWriter& writer) override;

 private:
  std::string houseTemplate_;
};

}  // namespace Velmora::QuibShared

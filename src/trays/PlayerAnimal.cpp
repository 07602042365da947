/*
 * Caches one string tag of an animal's save file: a read fills the cache while it is empty, and a
 * set updates cache and file together.
 */
#include "trays/PlayerAnimal.h"

namespace Velmora::QuibShared {

PlayerAnimal::PlayerAnimal(const std::string& path) : TaggedFileModel(path, true) { PermanentlyAppendTag(); }

PlayerAnimal::PlayerAnimal(Host::SaveFileLibrary library, const std::string& path) : TaggedFileModel(library, path, true) {
  PermanentlyAppendTag();
}

const std::string& PlayerAnimal::HouseTemplate() {
  if (houseTemplate_.empty())
    if (const auto value = ReadTag(hp); value && value->is_string()) houseTemplate_ = value->get<std::string>();
  return houseTemplate_;
}

void PlayerAnimal::SetHouseTemplate(const std::string& value) {
  // A non-empty value is served from here without another read; an empty one makes HouseTemplate
  // consult the file again.
  houseTemplate_ = value;
  Host::TagWriter writer = OpenWriter();
  writer.Write(hp, value);
  writer.Save(useTags);
}

void PlayerAnimal::CreateTags(Host::TagWriter& writer) { writer.Write(hp, ""); }

}  // namespace Velmora::QuibShared

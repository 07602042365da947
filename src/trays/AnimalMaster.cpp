/*
 * Reads two tags on demand and keeps the results in members, so the getters can return references.
 * The list counts as read once its optional is filled, even if empty, while an empty template is
 * looked up again on the next call.
 */
#include "trays/AnimalMaster.h"

namespace Velmora::QuibShared {

AnimalMaster::AnimalMaster(const std::string& path) : TaggedResourcesModel(path), name_(path) { PermanentlyAppendTag(); }

const std::vector<std::string>& AnimalMaster::GetFurnitureInScroller() {
  if (!furnitureInScroller_) {
    furnitureInScroller_.emplace();
    // A missing or non-array tag gives an empty list, and entries that are not strings are
    // dropped: ["a", 3, "b"] yields a and b.
    if (const auto value = ReadTag(furnitureInScrollerKey); value && value->is_array())
      for (const auto& entry : *value)
        if (entry.is_string()) furnitureInScroller_->push_back(entry.get<std::string>());
  }
  return *furnitureInScroller_;
}

const std::string& AnimalMaster::GetRoomTemplate() {
  if (roomTemplate_.empty())
    if (const auto value = ReadTag(roomTemplateKey); value && value->is_string()) roomTemplate_ = value->get<std::string>();
  return roomTemplate_;
}

void AnimalMaster::LoadAll() {
  GetFurnitureInScroller();
  GetRoomTemplate();
}

// Destroys the list, so references handed out earlier end here; the next getter call reads the tag
// again.
void AnimalMaster::Unload() { furnitureInScroller_.reset(); }

void AnimalMaster::CreateTags(Host::TagWriter& writer) {
  writer.Write(furnitureInScrollerKey, nlohmann::json::array());
  writer.Write(roomTemplateKey, "");
}

}  // namespace Velmora::QuibShared

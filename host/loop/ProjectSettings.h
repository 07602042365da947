// The project's tables of tags, layers and sorting layers, authored in assets/Project.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Host {

class ProjectSettings {
 public:
  static bool IsTag(std::string_view tag);
  // -1 for an unknown layer name.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // A mask with the bits of the named layers.
  static int GetMask(std::initializer_list<std::string_view> names);
  static const std::vector<std::string>& SortingLayers();
  // Position of a sorting layer in draw order; 0 (Default) for an unknown name.
  static int SortingLayerIndex(std::string_view name);
  static bool IsSortingLayer(std::string_view name);
};

}  // namespace Host

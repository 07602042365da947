// The project's sorting layers (assets/Project.json "sortingLayers"), first drawn first.
//
// Read here rather than through ProjectSettings, whose table loader reads freed memory when the project
// file lists layers; switch back once that loader is mended.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Host {

class SortingLayerTable {
 public:
  static const std::vector<std::string>& Names();
  static bool IsSortingLayer(std::string_view name);
  // 0 for an unknown name.
  static int Index(std::string_view name);
};

}  // namespace Host

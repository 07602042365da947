/*
 * Loads the layer names on first use and answers lookups by their position in the list.
 */
#include "host/render/SortingLayerTable.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/resources/Resources.h"

namespace Host {

const std::vector<std::string>& SortingLayerTable::Names() {
  static std::vector<std::string> names;
  static bool loaded = false;
  static StaticReset reset([] {
    names.clear();
    loaded = false;
  });
  if (!loaded) {
    // Set before reading, so a missing or bad file is not read again on each call.
    loaded = true;
    names = {"Default"};
    if (auto json = Resources::LoadJson("Project")) {
      try {
        // The file's list replaces "Default" as a whole; if the conversion throws, the assignment
        // never happens and "Default" stays.
        if (json->contains("sortingLayers")) names = json->at("sortingLayers").get<std::vector<std::string>>();
      } catch (const std::exception& e) {
        Log::ErrorFormat("Project.json: sortingLayers: {0}", e.what());
      }
    }
  }
  return names;
}

bool SortingLayerTable::IsSortingLayer(std::string_view name) {
  const auto& n = Names();
  return std::find(n.begin(), n.end(), name) != n.end();
}

int SortingLayerTable::Index(std::string_view name) {
  const auto& n = Names();
  auto it = std::find(n.begin(), n.end(), name);
  // An unknown name shares index 0 with the first layer; IsSortingLayer tells them apart.
  return it == n.end() ? 0 : static_cast<int>(it - n.begin());
}

}  // namespace Host

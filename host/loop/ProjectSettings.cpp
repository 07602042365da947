#include "host/loop/ProjectSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/resources/Resources.h"

namespace Host {

namespace {
struct Tables {
  bool loaded = false;
  std::vector<std::string> tags{"Untagged", "MainCamera", "Player", "EditorOnly"};
  std::vector<std::string> layers = std::vector<std::string>(32);
  std::vector<std::string> sortingLayers{"Default"};
};

Tables& State() {
  static Tables tables;
  static StaticReset reset([] { tables = Tables{}; });
  if (!tables.loaded) {
    tables.loaded = true;
    tables.layers[0] = "Default";
    tables.layers[2] = "Ignore Raycast";
    tables.layers[5] = "UI";
    if (auto json = Resources::LoadJson("Project")) {
      try {
        // Keep the looked-up values alive for the loops: ranging over a temporary's items() dangles.
        const nlohmann::json tags = json->value("tags", nlohmann::json::array());
        const nlohmann::json layers = json->value("layers", nlohmann::json::object());
        for (const auto& t : tags) {
          const auto tag = t.get<std::string>();
          if (std::find(tables.tags.begin(), tables.tags.end(), tag) == tables.tags.end()) tables.tags.push_back(tag);
        }
        for (const auto& [index, name] : layers.items()) {
          const int i = std::stoi(index);
          if (i >= 0 && i < 32) tables.layers[static_cast<std::size_t>(i)] = name.get<std::string>();
        }
        if (json->contains("sortingLayers")) tables.sortingLayers = (*json)["sortingLayers"].get<std::vector<std::string>>();
      } catch (const std::exception& e) {
        Log::ErrorFormat("Project.json: {0}", e.what());
      }
    }
  }
  return tables;
}
}  // namespace

bool ProjectSettings::IsTag(std::string_view tag) {
  const auto& tags = State().tags;
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

int ProjectSettings::NameToLayer(std::string_view name) {
  const auto& layers = State().layers;
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (!layers[i].empty() && layers[i] == name) return static_cast<int>(i);
  return -1;
}

std::string ProjectSettings::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return State().layers[static_cast<std::size_t>(layer)];
}

int ProjectSettings::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto name : names) {
    const int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

const std::vector<std::string>& ProjectSettings::SortingLayers() { return State().sortingLayers; }

int ProjectSettings::SortingLayerIndex(std::string_view name) {
  const auto& layers = State().sortingLayers;
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  return 0;
}

bool ProjectSettings::IsSortingLayer(std::string_view name) {
  const auto& layers = State().sortingLayers;
  return std::find(layers.begin(), layers.end(), name) != layers.end();
}

}  // namespace Host

/*
 * Answers questions about tag, layer and sorting layer names from one set of tables built on first
 * use. Each lookup goes through State(), which fills in the built-in names and then lays
 * Project.json over them. A StaticReset callback puts the tables back to unloaded, so the next
 * lookup after it reads the file again.
 */
#include "host/loop/ProjectSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/resources/JsonErrors.h"
#include "host/resources/Resources.h"

namespace Host {

namespace {
struct Tables {
  bool loaded = false;
  std::vector<std::string> tags{"Untagged", "MainCamera", "Player", "EditorOnly"};
  std::vector<std::string> layers = std::vector<std::string>(32);
  std::vector<std::string> sortingLayers{"Default"};
};

// Every value is read at its place, so an error names it ("tags[2]: type must be string"). Nothing
// is taken unless the whole file reads.
void ReadProject(const nlohmann::json& project, Tables& tables) {
  // Starts from the defaults: tags are added to them, layers overwrite by number, and a
  // sortingLayers list replaces the old one whole.
  Tables read = tables;
  try {
    for (const auto& tag : ReadListAt(project, "tags", [](const nlohmann::json& t) { return t.get<std::string>(); }))
      if (std::find(read.tags.begin(), read.tags.end(), tag) == read.tags.end()) read.tags.push_back(tag);
    if (const auto layers = project.find("layers"); layers != project.end()) {
      if (!layers->is_object()) throw std::invalid_argument("layers: must be an object of layer numbers");
      for (const auto& [index, name] : layers->items()) {
        std::size_t used = 0;
        int i = -1;
        try {
          i = std::stoi(index, &used);
        } catch (const std::exception&) {
        }
        // For "7b", stoi gives 7 but used is 1 against a size of 2, so it is refused. When stoi
        // throws, used stays 0, which an empty key would match, hence the separate test.
        if (index.empty() || used != index.size())
          throw std::invalid_argument("layers: '" + index + "' is not a layer number");
        const auto layerName = ReadAt("layers." + index, [&] { return name.get<std::string>(); });
        // A whole number outside 0 to 31 is skipped without an error, though its name must still
        // be a string.
        if (i >= 0 && i < 32) read.layers[static_cast<std::size_t>(i)] = layerName;
      }
    }
    if (project.contains("sortingLayers"))
      read.sortingLayers =
          ReadListAt(project, "sortingLayers", [](const nlohmann::json& l) { return l.get<std::string>(); });
  } catch (const std::exception& e) {
    Log::ErrorFormat("Project.json: {0}", JsonErrorText(e.what()));
    return;
  }
  tables = std::move(read);
}

Tables& State() {
  static Tables tables;
  static StaticReset reset([] { tables = Tables{}; });
  if (!tables.loaded) {
    // Set before the read, so a missing or bad file leaves the defaults in place and is not tried
    // again on every lookup.
    tables.loaded = true;
    tables.layers[0] = "Default";
    tables.layers[2] = "Ignore Raycast";
    tables.layers[5] = "UI";
    if (auto json = Resources::LoadJson("Project")) ReadProject(*json, tables);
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
  // Unnamed slots are passed over, so an empty name gives -1; of two layers sharing a name, the
  // lower number wins.
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (!layers[i].empty() && layers[i] == name) return static_cast<int>(i);
  return -1;
}

std::string ProjectSettings::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return State().layers[static_cast<std::size_t>(layer)];
}

// Unknown names add no bit. With the default names, "Ignore Raycast" (2) and "UI" (5) give 4 | 32
// = 36.
int ProjectSettings::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto name : names) {
    const int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

const std::vector<std::string>& ProjectSettings::SortingLayers() { return State().sortingLayers; }

// 0 is also the first layer's position; IsSortingLayer tells the two cases apart.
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

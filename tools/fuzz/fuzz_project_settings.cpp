// The project's tag, layer and sorting-layer tables: a broken file leaves usable tables, in which
// every layer and sorting layer is found again by its own name.
// Seeds: assets/Project.json
#include "FuzzSupport.h"
#include "host/loop/ProjectSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("Project", data, size);
  using Host::ProjectSettings;
  if (!ProjectSettings::IsTag("Untagged")) __builtin_trap();
  for (int layer = 0; layer < 32; ++layer) {
    const std::string name = ProjectSettings::LayerToName(layer);
    if (!name.empty() && ProjectSettings::LayerToName(ProjectSettings::NameToLayer(name)) != name) __builtin_trap();
  }
  const auto& sorting = ProjectSettings::SortingLayers();
  for (const auto& name : sorting) {
    const int index = ProjectSettings::SortingLayerIndex(name);
    if (index < 0 || index >= static_cast<int>(sorting.size()) || sorting[static_cast<std::size_t>(index)] != name)
      __builtin_trap();
  }
  return 0;
}

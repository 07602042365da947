// Scenes and templates from JSON, read by every component reader of the host and the game (the
// cutscene clips among them): a build either succeeds whole or leaves nothing, and never throws.
// Seeds: assets/Scenes assets/Templates tests/fixtures/Scenes tests/fixtures/Templates
// Links: game
#include <cstdlib>

#include "FuzzSupport.h"
#include "host/loop/World.h"
#include "host/scenes/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  const auto json = Fuzz::ParseJson(data, size);
  if (!json) return 0;
  Host::World world;
  // The same document both ways: a scene's object list and a template's one object.
  auto roots = Host::SceneLoader::BuildObjects(world, *json, nullptr, "Scenes/Fuzz");
  Host::GameObject* single = Host::SceneLoader::BuildTemplate(world, *json, nullptr, "Templates/Fuzz");
  if (roots)
    for (Host::GameObject* root : *roots) world.DestroyImmediate(root);
  if (single) world.DestroyImmediate(single);
  return 0;
}

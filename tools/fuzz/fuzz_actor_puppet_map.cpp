// The maps of actor name to puppet template and of prop name to prop template (one loader): a broken
// file gives an empty map, never a half-read one.
// Seeds: assets/Dialogue
#include "FuzzSupport.h"
#include "dialogue/ActorPuppetMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("Dialogue/Fuzz Puppets", data, size);
  const auto map = Velmora::Dialogue::ActorPuppetMap::Load("Dialogue/Fuzz Puppets");
  for (const auto& [name, path] : map.database)
    if (map.Find(name) != &path) __builtin_trap();
  return 0;
}

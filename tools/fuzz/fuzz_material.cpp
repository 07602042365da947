// Materials: a missing or broken file gives the plain default material, so drawing goes on.
// Seeds: assets/Material tests/fixtures/Material
#include "FuzzSupport.h"
#include "host/render/Material.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("Material/Fuzz", data, size);
  const auto material = Host::Material::Load("Material/Fuzz");
  if (!material) __builtin_trap();
  (void)material->color();
  return 0;
}

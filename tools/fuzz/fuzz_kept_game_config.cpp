// A configuration named by resource path (a menu item's, the chapter replay's), read once and kept
// for the run; a broken one falls back to the main configuration.
// Seeds: assets/Config tests/fixtures/Config
#include "FuzzSupport.h"
#include "ui/config/KeptGameConfigs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("Config/Fuzz", data, size);
  auto* first = Velmora::UI::KeptGameConfig("Config/Fuzz", "Fuzz configuration");
  // Kept: the second ask is the same configuration, without reading again.
  if (Velmora::UI::KeptGameConfig("Config/Fuzz", "Fuzz configuration") != first) __builtin_trap();
  return 0;
}

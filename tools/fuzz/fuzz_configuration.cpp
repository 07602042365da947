// The game's configuration: a bad field fails the load with the field's name, and the caller falls
// back to the default configuration.
// Seeds: assets/Config tests/fixtures/Config
#include <exception>

#include "FuzzSupport.h"
#include "ui/config/PrequelGameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  const auto json = Fuzz::ParseJson(data, size);
  if (!json) return 0;
  Velmora::UI::PrequelGameConfig config;
  try {
    from_json(*json, config);
  } catch (const std::exception&) {
    // Refused with a reason; the game manager logs it and keeps the default.
  }
  return 0;
}

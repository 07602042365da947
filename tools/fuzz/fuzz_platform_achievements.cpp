// The simulated platform's list of achievement descriptions: whatever the file holds, the request is
// answered exactly once (with the list or an error), so the game service never waits for ever.
// Seeds: assets/Platform
#include "FuzzSupport.h"
#include "host/loop/World.h"
#include "host/nativeservices/NativeGameServices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("Platform/Fuzz", data, size);
  Host::World world;
  Host::NativeServicesSettings settings;
  settings.gameServicesAvailable = true;
  settings.achievementsAsset = "Platform/Fuzz";
  Host::NativeGameServices services(settings, Fuzz::FreshDataFolder());
  int answers = 0;
  services.LoadAchievementDescriptions([&](const auto& descriptions, const std::string& error) {
    ++answers;
    if (descriptions.has_value() == !error.empty()) __builtin_trap();  // the list or a reason, not both
  });
  world.StepFrames(3);
  if (answers != 1) __builtin_trap();
  return 0;
}

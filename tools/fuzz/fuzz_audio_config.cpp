// A game mode's audio configuration, with the shipped songs it names by path.
// Seeds: assets/Audio/Configs tests/fixtures/Audio
#include "FuzzSupport.h"
#include "audio/AudioConfig.h"
#include "host/resources/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("Audio/Configs/Fuzz", data, size);
  (void)Host::Resources::Load<Velmora::Audio::AudioConfig>("Audio/Configs/Fuzz");
  return 0;
}

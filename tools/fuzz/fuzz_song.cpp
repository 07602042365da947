// Songs: read by resource path as an audio configuration names them; a bad field refuses the file.
// Seeds: assets/Songs tests/fixtures/Songs
#include "FuzzSupport.h"
#include "audio/Song.h"
#include "host/resources/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("Songs/Fuzz", data, size);
  const auto song = Host::Resources::Load<Velmora::Audio::Song>("Songs/Fuzz");
  if (!song) return 0;
  // The sequencer finds a variation by name: the first of that name.
  for (const auto& variation : song->songVariations) {
    const auto* found = song->FindVariation(variation.variationName);
    if (!found || found->variationName != variation.variationName) __builtin_trap();
  }
  return 0;
}

// The audio catalogue of playlists and sound groups: a broken file leaves the catalogue as it was,
// and the silent playlist every free controller is parked on is always there.
// Seeds: assets/Audio tests/fixtures/Audio
#include "FuzzSupport.h"
#include "host/audio/AudioCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  // One of the shipped catalogue's groups, read first: the catalogue a broken file must leave alone.
  constexpr const char* shipped = "Wood Slide Forward";
  const bool before = Host::AudioCatalogue::FindSoundGroup(shipped).has_value();
  Fuzz::ServeResource("Audio/Fuzz Catalogue", data, size);
  const bool loaded = Host::AudioCatalogue::Load("Audio/Fuzz Catalogue");
  if (!Host::AudioCatalogue::HasPlaylist(Host::AudioCatalogue::EmptyPlaylistName)) __builtin_trap();
  if (!loaded && Host::AudioCatalogue::FindSoundGroup(shipped).has_value() != before) __builtin_trap();
  return 0;
}

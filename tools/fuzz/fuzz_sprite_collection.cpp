// Sprite collections: bad frames and clips are logged and left out; every clip kept steps through
// frames the collection has.
// Seeds: assets/Sprites tests/fixtures/Sprites
#include "FuzzSupport.h"
#include "host/sprites/SpriteCollection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("Sprites/Fuzz", data, size);
  const auto collection = Host::SpriteCollection::Load("Fuzz");
  if (!collection) return 0;
  for (const auto& frame : collection->frames)
    if (collection->GetSpriteIdByName(frame.name) < 0) __builtin_trap();
  for (const auto& clip : collection->clips) {
    if (clip.frames.empty() || !collection->GetClipByName(clip.name)) __builtin_trap();
    for (const int id : clip.frames)
      if (!collection->Frame(id)) __builtin_trap();
  }
  return 0;
}

// Story puzzles: read by resource path as the storyline reads them, with the shipped puzzle assets,
// loading screens and achievements they name; a bad field is refused or kept at its default.
// Seeds: assets/Story/Puzzles tests/fixtures/Story/Puzzles
#include "FuzzSupport.h"
#include "host/resources/Resources.h"
#include "puzzle/PuzzleStoryElement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("Story/Puzzles/Fuzz", data, size);
  const auto element = Host::Resources::Load<Velmora::Puzzle::PuzzleStoryElement>("Story/Puzzles/Fuzz");
  if (!element) return 0;
  // The engine, the HUD and the hint window read these without checking them again.
  for (const auto& override : element->overrideLoadingSceneData)
    if (!override) __builtin_trap();
  return 0;
}

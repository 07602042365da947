// Puzzle assets: a bad value refuses the file with an error naming the field, never anything worse.
// Seeds: assets/Puzzles tests/fixtures/Puzzles
#include <exception>

#include "FuzzSupport.h"
#include "board/play/PuzzleAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  const auto json = Fuzz::ParseJson(data, size);
  if (!json) return 0;
  Velmora::Logic::Iso::Puzzle::PuzzleAsset asset;
  try {
    from_json(*json, asset);
  } catch (const std::exception&) {
    // Refused, as the resource loader refuses it: the expected way out for bad data.
  }
  return 0;
}

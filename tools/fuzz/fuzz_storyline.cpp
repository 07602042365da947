// The storyline: chapters and their story elements, which name puzzles and loading screens by path.
// Seeds: assets/Story tests/fixtures/Story
#include <exception>

#include "FuzzSupport.h"
#include "story/Storyline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  const auto json = Fuzz::ParseJson(data, size);
  if (!json) return 0;
  Velmora::Story::Storyline storyline;
  try {
    from_json(*json, storyline);
  } catch (const std::exception&) {
    // Refused with a reason; the caller logs it.
  }
  return 0;
}

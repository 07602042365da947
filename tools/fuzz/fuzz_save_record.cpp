// The game's save record, read from the bytes of a save file as the save pipeline reads them. The
// reader is lenient field by field, so any input gives a record (or none) and nothing throws; the
// record read back is written and read again to the same text.
// Seeds: tests/fixtures/SaveRecords
#include <cstdlib>
#include <memory>
#include <vector>
#include <string>

#include "FuzzSupport.h"
#include "persistence/GameSave.h"
#include "persistence/JsonTextGameSaveSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  Velmora::JsonTextGameSaveSerializer serializer;
  const auto record = serializer.Deserialize(std::make_shared<const std::vector<std::uint8_t>>(data, data + size));
  if (!record) return 0;
  const auto written = serializer.Serialize(*record);
  const auto again = serializer.Deserialize(written);
  if (!again || *serializer.Serialize(*again) != *written) std::abort();  // a record must survive its own round trip
  return 0;
}

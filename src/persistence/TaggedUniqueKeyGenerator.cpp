/*
 * Hands out ascending int keys and writes the next free one through the caller's TagWriter, so the
 * numbering can go on from a later read. LoadCurrentKey restores the counter, while NextKey and
 * ResetKey change it and write it in the same call. Nothing here saves the writer.
 */
#include "persistence/TaggedUniqueKeyGenerator.h"

#include "host/core/Log.h"

namespace Velmora {

TaggedUniqueKeyGenerator::TaggedUniqueKeyGenerator(const Host::TagReader& reader) { LoadCurrentKey(reader); }

TaggedUniqueKeyGenerator::TaggedUniqueKeyGenerator(Host::TagWriter& writer) { writer.Write(KeyTag, currentKey); }

int TaggedUniqueKeyGenerator::NextKey(Host::TagWriter& writer) {
  // Mended: advancing past the last key would overflow the counter and hand out keys again.
  if (!HasMoreKeys()) {
    Host::Log::ErrorFormat("No unique keys are left in {0}.", writer.name());
    return -1;
  }
  // The stored value is the next key, not the one returned: at 4, this returns 4 and writes 5.
  const int key = currentKey++;
  writer.Write(KeyTag, currentKey);
  return key;
}

void TaggedUniqueKeyGenerator::ResetKey(Host::TagWriter& writer) {
  currentKey = 0;
  writer.Write(KeyTag, currentKey);
  Host::Log::Info(std::string("You have reset the UniqueKey stored at path: ") + writer.StorageKind());
}

void TaggedUniqueKeyGenerator::LoadCurrentKey(const Host::TagReader& reader) {
  // Set first, so both early returns below leave 0 and not the earlier count.
  currentKey = 0;
  const auto value = reader.Read(KeyTag);
  if (!value) return;
  if (!value->is_number_integer() || value->get<long long>() < INT_MIN || value->get<long long>() > INT_MAX) {
    Host::Log::ErrorFormat("The unique key in {0} is not a whole number; counting from 0", reader.name());
    return;
  }
  currentKey = value->get<int>();
}

}  // namespace Velmora

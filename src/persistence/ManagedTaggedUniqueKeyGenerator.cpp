/*
 * Hands out increasing integer keys and keeps the count in a file under the tag "k". Construction
 * reads the stored count or creates the file, and currentKey then holds the next key to give out,
 * written back after each key taken.
 */
#include "persistence/ManagedTaggedUniqueKeyGenerator.h"

#include <climits>

#include "host/core/Log.h"

namespace Velmora {

ManagedTaggedUniqueKeyGenerator::ManagedTaggedUniqueKeyGenerator(const std::string& path) : TaggedFileModel(path, false) {
  ReadKey();
}

ManagedTaggedUniqueKeyGenerator::ManagedTaggedUniqueKeyGenerator(Host::SaveFileLibrary library, const std::string& path)
    : TaggedFileModel(std::move(library), path, false) {
  ReadKey();
}

void ManagedTaggedUniqueKeyGenerator::CreateTags(Host::TagWriter& writer) {
  ++currentKey;
  writer.Write("k", currentKey);
}

int ManagedTaggedUniqueKeyGenerator::NextKey() {
  // Mended: the counter never wraps past the last int, which would hand out keys again.
  if (currentKey == INT_MAX) {
    Host::Log::ErrorFormat("No unique keys are left in {0}.", filePath);
    return -1;
  }
  // With 5 stored, the caller gets 5 and 6 is written. INT_MAX itself is never handed out;
  // reaching it ends the supply.
  const int key = currentKey++;
  WriteKey();
  return key;
}

void ManagedTaggedUniqueKeyGenerator::ResetKey() {
  // Counting starts over, so keys given out earlier will come again.
  currentKey = 0;
  WriteKey();
  Host::Log::Info("You have reset the UniqueKey stored at path: " + filePath);
}

void ManagedTaggedUniqueKeyGenerator::ReadKey() {
  if (!FileExists()) {
    CreateFile();
    return;
  }
  const auto value = OpenReader().ReadContent();
  // The range is checked as long long because 3000000000 would not fit the int read below.
  if (!value || !value->is_number_integer() || value->get<long long>() < 0 || value->get<long long>() > INT_MAX) {
    Host::Log::ErrorFormat("The unique key file {0} does not hold a key; counting from 0", filePath);
    currentKey = 0;
    return;
  }
  currentKey = value->get<int>();
}

void ManagedTaggedUniqueKeyGenerator::WriteKey() {
  Host::TagWriter writer = OpenWriter();
  writer.Write("k", currentKey);
  if (auto saved = writer.Save(useTags); !saved) Host::Log::Error(saved.error);
}

}  // namespace Velmora

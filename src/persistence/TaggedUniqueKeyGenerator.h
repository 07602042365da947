// An int counter kept under the tag "k" of a file that the caller reads or writes.
#pragma once

#include <climits>

#include "host/storage/TagReader.h"
#include "host/storage/TagWriter.h"

namespace Velmora {

class TaggedUniqueKeyGenerator {
 public:
  static constexpr const char* KeyTag = "k";
  static constexpr int LastKey = INT_MAX;

  // Reads "k"; a missing or broken value starts the counter at 0 (logged when broken).
  explicit TaggedUniqueKeyGenerator(const Host::TagReader& reader);
  // Writes the current key (0) under "k"; the caller saves the writer.
  explicit TaggedUniqueKeyGenerator(Host::TagWriter& writer);
  explicit TaggedUniqueKeyGenerator(int key) : currentKey(key) {}

  int currentKey = 0;

  // The current key; the counter advances and is written under "k". Once the last key is reached
  // there is none left: the counter never wraps, -1 comes back (logged) and nothing is written.
  int NextKey(Host::TagWriter& writer);
  int Peek() const { return currentKey; }
  bool HasMoreKeys() const { return currentKey != LastKey; }
  void ResetKey(Host::TagWriter& writer);
  void LoadCurrentKey(const Host::TagReader& reader);
};

}  // namespace Velmora

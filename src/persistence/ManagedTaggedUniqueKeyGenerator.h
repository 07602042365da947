// An int counter kept as the whole content of its own file (a file model without tags).
#pragma once

#include <string>

#include "services/TaggedFileModel.h"

namespace Velmora {

class ManagedTaggedUniqueKeyGenerator : public TaggedFileModel {
 public:
  // Reads the current key from the file; a file that does not exist yet is created holding key 0.
  explicit ManagedTaggedUniqueKeyGenerator(const std::string& path);
  ManagedTaggedUniqueKeyGenerator(Host::SaveFileLibrary library, const std::string& path);

  int currentKey = -1;

  // Advances the key and writes it under "k" (the file's content, as it has no tags).
  void CreateTags(Host::TagWriter& writer) override;
  // The current key; the counter advances and the file is rewritten. None left: -1 (logged).
  int NextKey();
  int Peek() const { return currentKey; }
  void ResetKey();

 private:
  void ReadKey();
  void WriteKey();
};

}  // namespace Velmora

// A key-value text table read from "key rest of line" lines (keys lower-cased; \r\n, \n and \r escapes
// in the value become real line breaks). Not used by the game.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "effects/TextAsset.h"

namespace Velmora {

class TextReader {
 public:
  std::map<std::string, std::string, std::less<>> textTable;
  std::optional<TextAsset> textFile;
  std::string filePath;

  // Nothing when that path is loaded already.
  void LoadResource(std::string_view resourceFile);
  // Builds the table from a text directly (the resource loader uses it).
  void Read(const TextAsset& asset);
  std::string Get(std::string_view key) const;
  int Count() const { return static_cast<int>(textTable.size()); }
  void Clean();
};

}  // namespace Velmora

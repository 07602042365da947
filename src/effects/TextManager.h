// A static key-value text table read from "key value" lines (keys lower-cased). Not used by the game.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "effects/TextAsset.h"

namespace Velmora {

class TextManager {
 public:
  static void LoadResource(std::string_view path);
  // None logs "No valid asset file."; otherwise the table is rebuilt from it.
  static void Language(const std::optional<TextAsset>& asset);
  static std::string Get(std::string_view key);

 private:
  static std::map<std::string, std::string, std::less<>>& Table();
};

}  // namespace Velmora

/*
 * Fills one static table from a language file and answers lookups from it. LoadResource passes the
 * loaded asset, or none, to Language, which splits the text into lines and stores the first two
 * blank-separated parts of a line as key and value. Keys are lower-cased both on storing and in
 * Get, so lookups ignore case.
 */
#include "effects/TextManager.h"

#include "effects/TextTableParsing.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"

namespace Velmora {

using namespace TextTableParsing;

std::map<std::string, std::string, std::less<>>& TextManager::Table() {
  static std::map<std::string, std::string, std::less<>> table;
  static Host::StaticReset reset([] { table.clear(); });
  return table;
}

void TextManager::LoadResource(std::string_view path) { Language(TextAsset::Load(path)); }

void TextManager::Language(const std::optional<TextAsset>& asset) {
  if (!asset) {
    Host::Log::Error("No valid asset file.");
    return;
  }
  // Cleared after the asset check, so a failed load keeps the previous table.
  auto& table = Table();
  table.clear();
  int number = 0;
  for (std::string_view raw : Lines(asset->text)) {
    ++number;
    const std::string_view line = Trim(raw);
    // Split at every blank, as the format has it: two blanks in a row make an empty part.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
      const auto blank = line.find(' ', start);
      parts.push_back(line.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
      if (blank == std::string_view::npos) break;
      start = blank + 1;
    }
    if (parts.size() < 2) {
      Host::Log::WarningFormat(
          "Format error in language file '{0}' on line {1}. Each line must be of format: key value", asset->name,
          number);
      continue;
    }
    // Further parts are dropped: "Greet Hello world" stores "greet" with "Hello".
    AddOnce(table, asset->name, Lower(parts[0]), std::string(parts[1]));
  }
}

std::string TextManager::Get(std::string_view key) {
  auto& table = Table();
  auto it = table.find(Lower(key));
  // A miss returns this message as ordinary text, not an empty string.
  if (it == table.end()) return Host::Format("Couldn't find key '{0}' in dictionary.", key);
  return it->second;
}

}  // namespace Velmora

/*
 * Loads a text resource into this object's own table. LoadResource skips a path it already holds
 * and otherwise lets Read rebuild the table; Clean forgets text, table and path, so the same path
 * is loaded afresh.
 */
#include "effects/TextReader.h"

#include "effects/TextTableParsing.h"
#include "host/core/Log.h"

namespace Velmora {

using namespace TextTableParsing;

void TextReader::LoadResource(std::string_view resourceFile) {
  if (resourceFile == filePath && textFile) return;
  auto asset = TextAsset::Load(resourceFile);
  if (!asset) {
    Host::Log::ErrorFormat("Text resource '{0}' could not be loaded.", resourceFile);
    return;
  }
  Read(*asset);
  // Set after a successful load; a failed one leaves the old path and table together.
  filePath = std::string(resourceFile);
}

void TextReader::Read(const TextAsset& asset) {
  textFile = asset;
  textTable.clear();
  for (std::string_view raw : Lines(asset.text)) {
    const std::string_view line = Trim(raw);
    const auto blank = line.find(' ');
    // Lines without a blank, empty ones included, are skipped without a warning.
    if (blank == std::string_view::npos) continue;
    AddOnce(textTable, asset.name, Lower(line.substr(0, blank)), Unescape(line.substr(blank + 1)));
  }
}

std::string TextReader::Get(std::string_view key) const {
  auto it = textTable.find(Lower(key));
  return it == textTable.end() ? std::string() : it->second;
}

void TextReader::Clean() {
  textFile.reset();
  textTable.clear();
  filePath.clear();
}

}  // namespace Velmora

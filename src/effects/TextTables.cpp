// The two key-value text tables and the text resource they read.
#include <algorithm>
#include <cctype>
#include <vector>

#include "effects/TextManager.h"
#include "effects/TextReader.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/resources/Resources.h"

namespace Velmora {

namespace {

// Applied to keys when they are stored and again when they are looked up, so "Start" and "START"
// reach the same entry.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view Trim(std::string_view s) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The lines are views into `text`, which has to stay alive while they are used. The loop condition
// admits start == size, so a text ending in '\n' yields a final empty line.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// Turns the two characters of a written \n or \r into one control character, so "a\nb" shrinks
// from four characters to three.
std::string Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      if (s.substr(i, 4) == "\\r\\n") {
        out += "\r\n";
        i += 3;
        continue;
      }
      if (s[i + 1] == 'n') {
        out += '\n';
        ++i;
        continue;
      }
      if (s[i + 1] == 'r') {
        out += '\r';
        ++i;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// Keys must arrive lower-cased, since the comparison here is exact. The table keeps the first
// value, and the log names the file and the key.
template <class Map>
void AddOnce(Map& table, const std::string& file, std::string key, std::string value) {
  if (table.find(key) != table.end()) {
    Host::Log::WarningFormat("Duplicate key '{1}' in language file '{0}' detected.", file, key);
    return;
  }
  table.emplace(std::move(key), std::move(value));
}

}  // namespace

// A missing resource becomes nullopt, which leaves the error message to the caller; the name
// stored here is the one that parse warnings show.
std::optional<TextAsset> TextAsset::Load(std::string_view path) {
  auto text = Host::Resources::LoadText(path, ".txt");
  if (!text) return std::nullopt;
  return TextAsset{std::string(path), *text};
}

// The map is created on the first call and shared by later ones. The reset object gets a function
// that empties it, so the reference stays valid but the entries can go.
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
  auto& table = Table();
  table.clear();
  int number = 0;
  for (std::string_view raw : Lines(asset->text)) {
    // Counted before a line can be rejected, so the number in the warning is the 1-based line in
    // the file.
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
    // A blank line splits into one empty part and so is reported too.
    if (parts.size() < 2) {
      Host::Log::WarningFormat(
          "Format error in language file '{0}' on line {1}. Each line must be of format: key value", asset->name,
          number);
      continue;
    }
    // Two blanks after the key make parts[1] empty: "key  value" stores an empty value for "key".
    AddOnce(table, asset->name, Lower(parts[0]), std::string(parts[1]));
  }
}

std::string TextManager::Get(std::string_view key) {
  auto& table = Table();
  auto it = table.find(Lower(key));
  if (it == table.end()) return Host::Format("Couldn't find key '{0}' in dictionary.", key);
  return it->second;
}

void TextReader::LoadResource(std::string_view resourceFile) {
  // A matching path is not enough: a text must be held as well, so Clean makes the next call load
  // again.
  if (resourceFile == filePath && textFile) return;
  auto asset = TextAsset::Load(resourceFile);
  if (!asset) {
    Host::Log::ErrorFormat("Text resource '{0}' could not be loaded.", resourceFile);
    return;
  }
  Read(*asset);
  filePath = std::string(resourceFile);
}

// Replaces the previous table, and splits at the first blank alone, so "Greet Hello world" stores
// "greet" with "Hello world". Because the line is trimmed first, the key cannot be empty.
void TextReader::Read(const TextAsset& asset) {
  textFile = asset;
  textTable.clear();
  for (std::string_view raw : Lines(asset.text)) {
    const std::string_view line = Trim(raw);
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) continue;
    AddOnce(textTable, asset.name, Lower(line.substr(0, blank)), Unescape(line.substr(blank + 1)));
  }
}

// A missing key gives an empty string, the same answer as a key stored with an empty value.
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

// Line handling shared by the two key-value text tables.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Log.h"

namespace Velmora::TextTableParsing {

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char may hold.
inline std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Returns a view into the caller's text, so that text must outlive the result.
inline std::string_view Trim(std::string_view s) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Splits at '\n' and keeps empty lines: "a\nb\n" gives "a", "b" and "", and an empty text gives
// one empty line. A '\r' stays at the line's end until Trim removes it.
inline std::vector<std::string_view> Lines(std::string_view text) {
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

// Other backslash sequences, and a backslash at the very end, are copied unchanged.
inline std::string Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      if (s.substr(i, 4) == "\\r\\n") {
        out += "\r\n";
        // Together with the loop's own ++i this passes the four characters of the escape.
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

// The first value for a key wins; a later one is logged and dropped.
template <class Map>
void AddOnce(Map& table, const std::string& file, std::string key, std::string value) {
  if (table.find(key) != table.end()) {
    Host::Log::WarningFormat("Duplicate key '{1}' in language file '{0}' detected.", file, key);
    return;
  }
  table.emplace(std::move(key), std::move(value));
}


}  // namespace Velmora::TextTableParsing

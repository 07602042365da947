/*
 * Expands numbered placeholders in one pass from left to right; argument text is appended without
 * being scanned, so braces inside an argument stay as they are.
 */
#include "host/core/Format.h"

namespace Host {

std::string FormatList(std::string_view format, const std::string* args, std::size_t count) {
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      i += 2;
      continue;
    }
    if (c == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      bool digits = false;
      // At most five digits are read, which keeps index from overflowing; a longer number then
      // fails the closing brace test and is copied through.
      while (j < format.size() && format[j] >= '0' && format[j] <= '9' && j - i < 6) {
        index = index * 10 + static_cast<std::size_t>(format[j] - '0');
        digits = true;
        ++j;
      }
      if (digits && j < format.size() && format[j] == '}' && index < count) {
        out += args[index];
        i = j + 1;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace Host

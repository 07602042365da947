/*
 * Appends numbers and quoted strings to the one growing text buffer, for the header's templates
 * that walk a record. String escapes as it goes: printable ASCII passes through, while bytes from
 * 0x80 up are turned into code points by DecodeUtf8 and written by AppendUnit as UTF-16 units.
 */
#include "persistence/SaveJsonWriter.h"

#include <charconv>
#include <cmath>

namespace Velmora {

namespace {
constexpr char Hex[] = "0123456789abcdef";

void AppendUnit(std::string& out, std::uint32_t unit) {
  out += "\\u";
  out += Hex[(unit >> 12) & 0xF];
  out += Hex[(unit >> 8) & 0xF];
  out += Hex[(unit >> 4) & 0xF];
  out += Hex[unit & 0xF];
}

// Decodes one UTF-8 sequence at text[at]; returns its length, or 0 for a malformed sequence.
std::size_t DecodeUtf8(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  std::uint32_t minimum = 0;
  // Leads 0xC0 and 0xC1 could only start overlong forms, and those above 0xF4 would go past
  // U+10FFFF, so none of them gets a length.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogate values are
  // not valid in UTF-8 either.
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
  return length;
}
}  // namespace

void SaveJsonWriter::Value(float value) {
  // JSON has no NaN or infinity; a broken number is stored as 0 rather than as unreadable text.
  if (!std::isfinite(value)) value = 0;
  char buffer[32];
  // to_chars ignores the locale, so the decimal sign is always a point, and it gives the shortest
  // digits that still identify the float, such as 0.1.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  text_.append(buffer, ec == std::errc() ? end : buffer);
}

void SaveJsonWriter::Integer(std::int64_t value) {
  char buffer[24];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  text_.append(buffer, ec == std::errc() ? end : buffer);
}

void SaveJsonWriter::String(std::string_view value) {
  text_ += '"';
  for (std::size_t at = 0; at < value.size();) {
    const auto c = static_cast<unsigned char>(value[at]);
    if (c < 0x80) {
      switch (c) {
        case '"': text_ += "\\\""; break;
        case '\\': text_ += "\\\\"; break;
        case '\b': text_ += "\\b"; break;
        case '\f': text_ += "\\f"; break;
        case '\n': text_ += "\\n"; break;
        case '\r': text_ += "\\r"; break;
        case '\t': text_ += "\\t"; break;
        default:
          if (c < 0x20) {
            AppendUnit(text_, c);
          } else {
            text_ += static_cast<char>(c);
          }
      }
      ++at;
      continue;
    }
    std::uint32_t codePoint = 0;
    const std::size_t length = DecodeUtf8(value, at, codePoint);
    if (length == 0) {
      AppendUnit(text_, 0xFFFD);
      // Skips one byte only, so a valid character right after a bad byte is still read. A cut-off
      // E2 82 at the end gives two U+FFFD.
      ++at;
      continue;
    }
    if (codePoint >= 0x10000) {
      // For example, U+1F600 has offset 0xF600, which gives the pair 0xD83D and 0xDE00.
      const std::uint32_t offset = codePoint - 0x10000;
      AppendUnit(text_, 0xD800 + (offset >> 10));
      AppendUnit(text_, 0xDC00 + (offset & 0x3FF));
    } else {
      AppendUnit(text_, codePoint);
    }
    at += length;
  }
  text_ += '"';
}

}  // namespace Velmora

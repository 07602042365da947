/*
 * Builds the name byte by byte, escaping what is not plain.
 */
#include "host/nativeservices/NativeFileName.h"

namespace Host {

std::string NativeFileName::Encode(std::string_view identifier, std::string_view extension) {
  static const char* const hex = "0123456789ABCDEF";
  std::string name = "u-";
  for (const char c : identifier) {
    // Unsigned, because a negative char would index hex out of bounds after the shift.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                       byte == '_' || byte == '-';
    if (plain) {
      name += c;
    } else {
      // '/' (0x2F) becomes %2F; '%' itself becomes %25, so two identifiers cannot share an
      // encoding.
      name += '%';
      name += hex[byte >> 4];
      name += hex[byte & 15];
    }
  }
  name += extension;
  return name;
}

}  // namespace Host

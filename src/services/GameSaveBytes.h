// The bytes of a stored save as they pass through serializer, compressor, encrypter and service.
// Shared and immutable, so a pass-through stage can hand on the very array it was given.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

using ByteArray = std::shared_ptr<const std::vector<std::uint8_t>>;

inline ByteArray MakeBytes(std::string_view text) {
  return std::make_shared<const std::vector<std::uint8_t>>(text.begin(), text.end());
}
inline bool IsEmpty(const ByteArray& bytes) { return !bytes || bytes->empty(); }
inline std::string_view AsText(const ByteArray& bytes) {
  if (!bytes) return {};
  return {reinterpret_cast<const char*>(bytes->data()), bytes->size()};
}

}  // namespace Velmora

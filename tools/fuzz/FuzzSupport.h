// What every fuzz harness shares: a quiet log, the game's assets as the resource root, and the
// input as JSON (input that is not JSON is skipped: the parser is not ours to fuzz).
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace Fuzz {

// Call once per input, first: quiet log, resource roots, fresh statics and caches.
void Prepare();
std::optional<nlohmann::json> ParseJson(const std::uint8_t* data, std::size_t size);

}  // namespace Fuzz

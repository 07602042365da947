// What every fuzz harness shares: a quiet log, the game's assets as the resource root, the input as
// JSON (input that is not JSON is skipped: the parser is not ours to fuzz), and a scratch folder of
// the process for loaders that read by resource path or from the data folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Fuzz {

// Call once per input, first: quiet log, resource roots, fresh statics and caches.
void Prepare();
std::optional<nlohmann::json> ParseJson(const std::uint8_t* data, std::size_t size);

// Serves the input as the resource `path` ("Skeletons/Fuzz" is read from Skeletons/Fuzz.json), from
// a root searched before the shipped assets, so what it names of the shipped content still loads.
// Call after Prepare.
void ServeResource(std::string_view path, const std::uint8_t* data, std::size_t size);

// An empty folder of this process's own (emptied at every call, removed at exit): a data folder
// for loaders that read the player's files.
std::string FreshDataFolder();
void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size);

}  // namespace Fuzz

// The words of a loader's error about authored JSON: the library's texts without their tag, and the
// place of the value in its file.
//
//   "[json.exception.type_error.302] type must be string, but is number" reads
//   "type must be string, but is number";
//   ReadAt("floats._Alpha", [&] { return v.get<float>(); }) turns a fault inside into
//   "floats._Alpha: <reason>"; nested, "songVariations[0]: variationPlaylists[1]: <reason>".
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Host {

std::string JsonErrorText(std::string_view what);

// Runs read() and gives back what it gives; a fault inside comes out as std::invalid_argument naming
// the place first.
template <class F>
decltype(auto) ReadAt(std::string_view place, F&& read) {
  try {
    return read();
  } catch (const std::exception& e) {
    throw std::invalid_argument(std::string(place) + ": " + JsonErrorText(e.what()));
  }
}

// The elements of j[key], each read by readOne(element) at its place "key[i]"; none when j has no
// such key, a fault when it is not a list.
template <class F>
auto ReadListAt(const nlohmann::json& j, const char* key, F&& readOne)
    -> std::vector<std::decay_t<decltype(readOne(j))>> {
  std::vector<std::decay_t<decltype(readOne(j))>> items;
  const auto found = j.find(key);
  if (found == j.end() || found->is_null()) return items;
  if (!found->is_array()) throw std::invalid_argument(std::string(key) + ": must be a list");
  for (std::size_t i = 0; i < found->size(); ++i)
    items.push_back(ReadAt(std::string(key) + "[" + std::to_string(i) + "]", [&] { return readOne((*found)[i]); }));
  return items;
}

}  // namespace Host

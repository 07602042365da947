// nlohmann's exception texts in the words of our error lines, with the place in the document kept.
//
//   "[json.exception.type_error.302] (/songVariations/0/variationName) type must be string, but is number"
//   reads "at /songVariations/0/variationName: type must be string, but is number".
//
// The place comes from the library's diagnostics, switched on for every target (CMakeLists.txt); it is
// relative to the document the failing value lives in. Texts that are not the library's pass through.
#pragma once

#include <string>
#include <string_view>

namespace Host {

std::string JsonErrorText(std::string_view what);

}  // namespace Host

// Turns a platform identifier (a user id, a cloud account) into a file name that stays inside its
// folder whatever the identifier holds.
#pragma once

#include <string>
#include <string_view>

namespace Host {

class NativeFileName {
 public:
  // "u-" followed by the identifier with every byte outside [A-Za-z0-9_-] written as %XX, plus
  // the extension: never empty, never ".", "..", a "/" or a hidden file.
  static std::string Encode(std::string_view identifier, std::string_view extension = ".json");
};

}  // namespace Host

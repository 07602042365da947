// Text helpers for resource paths.
#pragma once

#include <string>
#include <string_view>

namespace Velmora {

class StringExtensions {
 public:
  // Drops the extension (the last dot of the last path segment and what follows), then the first
  // trimLength characters when that leaves something; otherwise the path without its extension.
  static std::string ConvertToLoadablePath(std::string_view source, int trimLength) {
    std::string path(source);
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    if (trimLength >= 0 && static_cast<std::size_t>(trimLength) < path.size()) return path.substr(static_cast<std::size_t>(trimLength));
    return path;
  }
};

}  // namespace Velmora

#include "host/resources/JsonErrors.h"

namespace Host {

std::string JsonErrorText(std::string_view what) {
  std::string text;
  text.reserve(what.size());
  constexpr std::string_view marker = "[json.exception.";
  // The library's "[json.exception.kind.number] " tag says nothing a reader needs, wherever a
  // loader's own words have wrapped it.
  while (!what.empty()) {
    const auto at = what.find(marker);
    text.append(what.substr(0, at));
    if (at == std::string_view::npos) break;
    what.remove_prefix(at);
    const auto close = what.find("] ");
    if (close == std::string_view::npos) {
      text.append(what);
      break;
    }
    what.remove_prefix(close + 2);
  }
  return text;
}

}  // namespace Host

/*
 * Copies the text piece by piece, dropping each library tag and rewording the place behind it.
 */
#include "host/resources/JsonErrorText.h"

namespace Host {

std::string JsonErrorText(std::string_view what) {
  std::string text;
  text.reserve(what.size());
  constexpr std::string_view marker = "[json.exception.";
  while (!what.empty()) {
    const auto at = what.find(marker);
    // With no marker left, at is npos and substr takes the whole rest.
    text.append(what.substr(0, at));
    if (at == std::string_view::npos) break;
    what.remove_prefix(at);
    // The library's "[json.exception.kind.number] " tag says nothing a reader needs.
    const auto close = what.find("] ");
    // A tag that never closes is kept as it stands.
    if (close == std::string_view::npos) {
      text.append(what);
      break;
    }
    what.remove_prefix(close + 2);
    // Its "(/path) " is where the value sits.
    if (what.starts_with("(")) {
      const auto end = what.find(") ");
      if (end != std::string_view::npos) {
        const std::string_view place = what.substr(1, end - 1);
        // "(/a/0) " becomes "at /a/0: "; empty brackets mean the document's root.
        text.append("at ").append(place.empty() ? std::string_view("the top") : place).append(": ");
        what.remove_prefix(end + 2);
      }
    }
  }
  return text;
}

}  // namespace Host

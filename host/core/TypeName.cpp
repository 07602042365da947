/*
 * Cuts a type's spelling out of a compiler-made function signature and rewrites its namespace
 * separators as dots.
 */
#include "host/core/TypeName.h"

namespace Host::Detail {

std::string DottedNameFromSignature(std::string_view signature) {
  // g++ writes "... RawTypeName() [with T = Velmora::UI::IShowClues; ...]".
  const std::string_view marker = "T = ";
  auto start = signature.find(marker);
  // Without the marker the whole signature comes back unchanged, "::" included.
  if (start == std::string_view::npos) return std::string(signature);
  start += marker.size();
  int depth = 0;
  std::size_t end = start;
  // Only a ; or ] outside angle brackets ends the name: "T = A::B<C>; ..." gives A::B<C>, then
  // A.B<C>.
  for (; end < signature.size(); ++end) {
    const char c = signature[end];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (depth == 0 && (c == ';' || c == ']')) break;
  }
  std::string name(signature.substr(start, end - start));
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace Host::Detail

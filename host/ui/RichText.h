// The rich-text subset of interface labels: <b>bold</b>, <i>italic</i>, <color=#rrggbb>...</color>
// (or #rrggbbaa), <size=20>...</size>. Tags nest; a closing tag ends the innermost open tag of its
// kind. Anything that is not one of these tags, well formed, stays in the text as written, so a
// stray "<" in a clue is shown rather than swallowed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/Color.h"

namespace Host {

struct RichTextRun {
  std::string text;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;  // none: the label's colour
  std::optional<int> size;     // none: the label's size
};

class RichText {
 public:
  // The runs in order; neighbouring runs differ in style. Empty text gives no runs.
  static std::vector<RichTextRun> Parse(std::string_view markup);
  // The text with the markup taken out.
  static std::string Strip(std::string_view markup);
};

}  // namespace Host

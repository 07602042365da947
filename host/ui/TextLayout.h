// How a label's text is laid out in its box, the one way the window draws it and the checks read it:
// lines break only at spaces (and where the text itself breaks), never inside a word; a text too
// large for its box (a word wider than the box, more lines than the box is high) is drawn a pixel
// smaller at a time until it fits, not below a floor; a line still too wide at the floor is cut
// short with an ellipsis. Sizes are screen pixels; measures come from Host::FontMetrics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Host {

class TextLayout {
 public:
  struct Request {
    std::string_view text;
    int pixelSize = 14;
    bool bold = false;
    bool wrap = true;      // break lines at spaces to the box's width
    float width = 0;       // the box; 0: no limit that way
    float height = 0;
    int minPixelSize = 12; // the floor a text shrinks to
  };
  struct Line {
    std::string text;
    float width = 0;
  };
  struct Result {
    int pixelSize = 0;
    std::vector<Line> lines;
    float lineHeight = 0;  // the glyphs' box height of one line
    float lineSkip = 0;    // baseline to baseline
    bool shrunk = false, ellipsized = false;
    // The block's height: every line's skip but the last's, plus the last line's height.
    float BlockHeight() const;
  };

  static Result Layout(const Request& request);
  // The words of a text as a list, split at blanks and line breaks (for checks that no word is broken).
  static std::vector<std::string> Words(std::string_view text);
};

}  // namespace Host

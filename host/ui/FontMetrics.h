// The sizes of a line of text in the game's font: what the interface's text layout measures with.
//
// The window installs the real font's measures (Host::TrueTypeMetrics), the game does so for its
// headless runs as well, so a label is laid out alike in both; until one is installed an estimate
// stands in (DejaVu Sans' average advance). Sizes are screen pixels.
#pragma once

#include <functional>
#include <string_view>

namespace Host {

class FontMetrics {
 public:
  struct LineSize {
    float width = 0;   // advance width of the line
    float height = 0;  // the font's height (ascent plus descent): the glyphs' box
    float skip = 0;    // baseline to baseline of two lines
  };
  using Measurer = std::function<LineSize(std::string_view text, int pixelSize, bool bold)>;

  // An empty measurer goes back to the estimate.
  static void Install(Measurer measurer);
  static bool IsInstalled();
  static LineSize Measure(std::string_view text, int pixelSize, bool bold);
  // Changes whenever the measurer does, so laid-out texts kept from before are laid out again.
  static unsigned Generation();
};

}  // namespace Host

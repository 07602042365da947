// The game font's real measures for the interface's text layout (Host::FontMetrics), from SDL_ttf
// alone (no window needed): the window's renderer draws texts in the same fonts, so a label laid out
// headless is laid out as the window shows it.
#pragma once

namespace Host {

class TrueTypeMetrics {
 public:
  // Installs the measures; false (and the estimate stays) when the font cannot be opened.
  static bool Install();
  static void Uninstall();
};

}  // namespace Host

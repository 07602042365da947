// HighlightImageAlpha(string imageName, string colorName, float duration[, int numLoops = -1]): pulses
// the colour of an interface image towards a named colour (ColorNamed). Stops at once.
#pragma once

#include <string_view>

#include "host/math/Color.h"
#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandHighlightImageAlpha : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "HighlightImageAlpha"; }
  void Start() override;

  // The colour of a name, compared after lower-casing: red, green, blue, yellow, purple or magenta,
  // orange, grey or gray, black; any other text is white.
  static Host::Color ColorNamed(std::string_view colorName);
};

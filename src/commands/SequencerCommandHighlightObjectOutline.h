// HighlightObjectOutline(string objectName[, int highlightColor]): outlines a scene object with a
// pulsing outline. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandHighlightObjectOutline : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "HighlightObjectOutline"; }
  void Start() override;
};

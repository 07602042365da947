// ShowIndicatorArrow(string objectToIndicate, string direction, bool targetIsUI, ArrowType arrowType) or
// ShowIndicatorArrow(float xPos, float yPos, string direction, bool targetIsUI, ArrowType arrowType):
// points the pointer arrow at an active scene object or at a position. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandShowIndicatorArrow : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "ShowIndicatorArrow"; }
  void Start() override;
};

// ShowIndicatorArrowForShelfPiece(string pieceToIndicate, string directionOfArrow): scrolls the shelf to
// the piece when it is out of view and points the red arrow at its cell. Stays active until the line
// is left.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandShowIndicatorArrowForShelfPiece : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "ShowIndicatorArrowForShelfPiece"; }
  void Start() override;
};

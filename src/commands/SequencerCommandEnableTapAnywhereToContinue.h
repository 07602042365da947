// EnableTapAnywhereToContinue(bool enable): the dialogue panel's full-screen continue button on or
// off. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandEnableTapAnywhereToContinue : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "EnableTapAnywhereToContinue"; }
  void Start() override;
};

// ShowStandardDialogue(): slides the dialogue panel in. Stays active until the line is left.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandShowStandardDialogue : public Host::SequencerCommand {
 public:
  void Start() override;
};

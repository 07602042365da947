// HideStandardDialogue(): slides the dialogue panel out. Stays active until the line is left.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHideStandardDialogue : public Host::SequencerCommand {
 public:
  void Start() override;
};

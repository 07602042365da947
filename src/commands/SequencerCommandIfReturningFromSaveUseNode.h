// IfReturningFromSaveUseNode(int dialogueEntryId): the entry the tutorial conversation resumes from
// after a reload. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandIfReturningFromSaveUseNode : public Host::SequencerCommand {
 public:
  void Start() override;
};

// CustomAction(actionName, arguments...): fires a named custom action of the registry with its
// arguments converted to the declared types. Stops at once in every case.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandCustomAction : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "CustomAction"; }
  void Start() override;
};

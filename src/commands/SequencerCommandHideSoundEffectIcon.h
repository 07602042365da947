// HideSoundEffectIcon(SoundEffectIconType type): hides the comic sound icon of that type. Stays active
// until the line is left.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandHideSoundEffectIcon : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "HideSoundEffectIcon"; }
  void Start() override;
};

// DisplaySoundEffectIcon(SoundEffectIconType type, float xPos, float yPos, SoundEffectIconAnimationType
// animationType[, bool xFlip[, bool yFlip[, bool loop]]]): shows a comic sound icon. Stays active until
// the line is left.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandDisplaySoundEffectIcon : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "DisplaySoundEffectIcon"; }
  void Start() override;
};

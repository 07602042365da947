// FadeAmbientSounds(float targetVolume, float time): fades the ambience. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandFadeAmbientSounds : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "FadeAmbientSounds"; }
  void Start() override;
};

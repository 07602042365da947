// MusicFadeSong(float targetVolume, float time): fades the current song to a volume in [0, 1]. Stops at
// once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandMusicFadeSong : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "MusicFadeSong"; }
  void Start() override;
};

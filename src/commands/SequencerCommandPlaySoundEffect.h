// PlaySoundEffect(string soundEffect, float volume[, bool loop]) or PlaySoundEffect(string soundEffect,
// float xPos, float yPos, float volume[, bool loop]): plays a named sound effect, at a point in the
// second form. Stays active until the line is left.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandPlaySoundEffect : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "PlaySoundEffect"; }
  void Start() override;
};

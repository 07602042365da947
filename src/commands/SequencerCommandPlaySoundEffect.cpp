#include "commands/SequencerCommandPlaySoundEffect.h"

#include "audio/SoundManager.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/math/Vector.h"

void SequencerCommandPlaySoundEffect::Start() {
  // Stays active: the line's sequence keeps running until the line is left.
  if (ParameterCount() < 2) {
    LogError("Too few Parameters. Expected: {0}(string soundEffect, float volume, bool loop = false) or {0}(string "
             "soundEffect, float xPos, float yPos, float volume, float loop = false)",
             SequencerCommandName());
    return;
  }
  if (ParameterCount() > 5) {
    LogError("Too many Parameters. Expected: {0}(string soundEffect, float volume, bool loop = false) or {0}(string "
             "soundEffect, float xPos, float yPos, float volume, float loop = false)",
             SequencerCommandName());
    return;
  }
  // The count alone picks the form: 2 or 3 plain, 4 or 5 at a point; the last one, when there, is the loop flag.
  Velmora::Audio::SoundManager* sounds = Velmora::Audio::SoundManager::Instance();
  const std::string soundEffect = GetParameter(0);
  if (ParameterCount() <= 3) {
    sounds->PlaySoundEffect(soundEffect, GetParameterAsFloat(1, 0.0f), GetParameterAsBool(2, false));
  } else {
    const Host::Vector3 point(GetParameterAsFloat(1, 0.0f), GetParameterAsFloat(2, 0.0f), 0.0f);
    sounds->PlaySoundEffectAtPoint(soundEffect, point, GetParameterAsFloat(3, 0.0f), GetParameterAsBool(4, false));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandPlaySoundEffect)

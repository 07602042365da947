/*
 * Fades the shared MusicSequencer's current song after checking the count, the volume and the
 * time, in that order.
 */
#include "commands/SequencerCommandMusicFadeSong.h"

#include "audio/MusicSequencer.h"
#include "host/dialogue/SequencerCommandRegistry.h"

void SequencerCommandMusicFadeSong::Start() {
  Stop();
  if (ParameterCount() < 2) {
    LogError("Too few parameters. Expected: {0}(float targetVolume, float time)", SequencerCommandName());
    return;
  }
  if (ParameterCount() > 2) {
    LogError("Too many parameters. Expected: {0}(float targetVolume, float time)", SequencerCommandName());
    return;
  }
  // -1 marks a text that is not a number; any other time, negative ones included, is passed on.
  const float targetVolume = GetParameterAsFloat(0, -1.0f);
  const float time = GetParameterAsFloat(1, -1.0f);
  // Both ends are allowed: 0 and 1 pass, 1.2 fails, and the -1 of unreadable text fails the lower
  // bound.
  if (targetVolume < 0.0f || targetVolume > 1.0f) {
    LogError("Invalid target volume: {0}", GetParameter(0));
    return;
  }
  // A time written as -1 is refused like unreadable text, while -0.5 goes through.
  if (time == -1.0f) {
    LogError("Invalid fade time: {0}", GetParameter(1));
    return;
  }
  Velmora::Audio::MusicSequencer::Instance().FadeCurrentSongToVolume(targetVolume, time);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandMusicFadeSong)

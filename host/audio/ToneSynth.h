// Renders a catalogue tone into mono samples, so the game can make simple sounds without sound files.
//
// Samples are floats from -1 to 1 at the given rate; the tone's peak is its volume. The level falls
// as exp(-t / decay) when a decay is given, and every tone fades in and out over a few milliseconds
// so it starts and ends without a click.
#pragma once

#include <vector>

#include "host/audio/AudioDefinitions.h"

namespace Host {

class ToneSynth {
 public:
  static constexpr float EdgeSeconds = 0.003f;

  static std::vector<float> Render(const ToneDefinition& tone, int sampleRate);
};

}  // namespace Host

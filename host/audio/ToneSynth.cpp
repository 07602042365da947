// Renders a catalogue tone into mono samples.
#include "host/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Host {

namespace {

// One cycle's wave at phase 0..1.
float Wave(ToneShape shape, double phase, std::uint32_t& noise) {
  switch (shape) {
    case ToneShape::Sine:
      return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
    case ToneShape::Square:
      return phase < 0.5 ? 1.0f : -1.0f;
    case ToneShape::Triangle:
      return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    case ToneShape::Noise:
      noise = noise * 1664525u + 1013904223u;  // a fixed-seed LCG: every render of a tone is the same
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
  return 0;
}

}  // namespace

std::vector<float> ToneSynth::Render(const ToneDefinition& tone, int sampleRate) {
  if (sampleRate <= 0 || !(tone.duration > 0)) return {};
  const auto count = static_cast<std::size_t>(std::lround(tone.duration * static_cast<double>(sampleRate)));
  std::vector<float> samples(count);
  const double rate = sampleRate;
  const double edge = std::max(1.0, EdgeSeconds * rate);
  const double endFrequency = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
  double phase = 0;
  std::uint32_t noise = 22222u;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double level = tone.volume;
    if (tone.decay > 0) level *= std::exp(-t / tone.decay);
    // Fade in and out over the edge, so the wave starts and ends at rest.
    level *= std::min({1.0, static_cast<double>(i) / edge, static_cast<double>(count - 1 - i) / edge});
    samples[i] = static_cast<float>(level) * Wave(tone.shape, phase, noise);
    // The pitch glides linearly from the start to the end frequency.
    const double frequency = tone.frequency + (endFrequency - tone.frequency) * (static_cast<double>(i) / count);
    phase += frequency / rate;
    phase -= std::floor(phase);
  }
  return samples;
}

}  // namespace Host

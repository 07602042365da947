// Reads a WAV file into interleaved stereo float frames at a given rate, whatever the file's own
// format, rate and channel count (SDL's WAV reader and audio stream do the conversion).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Host {

class SoundFile {
 public:
  // Nothing, with the reason in `error`, when the file is missing or not a WAV SDL can read.
  static std::optional<std::vector<float>> LoadWav(const std::string& path, int sampleRate, std::string& error);
};

}  // namespace Host

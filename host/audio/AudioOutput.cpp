// The one installed audio output.
#include "host/audio/AudioOutput.h"

#include "host/audio/AudioVoice.h"
#include "host/core/Statics.h"

namespace Host {

namespace {
// Holds the one shared audio output. Replacing it and resetting it both call AudioVoice::ForgetAll
// first, while the old output is still held here.
std::shared_ptr<AudioOutput>& Current() {
  static std::shared_ptr<AudioOutput> output;
  static StaticReset reset([] {
    AudioVoice::ForgetAll();
    output.reset();
  });
  return output;
}
}  // namespace

void AudioOutput::Install(std::shared_ptr<AudioOutput> output) {
  AudioVoice::ForgetAll();
  Current() = std::move(output);
}

// Null while none is installed; the pointer does not keep the output alive past a later Install or
// reset.
AudioOutput* AudioOutput::Installed() { return Current().get(); }

}  // namespace Host

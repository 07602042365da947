// The audio stand-in's output on SDL2 audio.
#include "host/window/SdlAudioOutput.h"

#include <SDL.h>
#include <dlfcn.h>

#include "host/audio/ToneSynth.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "host/window/LibraryAllocations.h"
#include "host/window/SoundFile.h"

namespace Host {

namespace {

std::string ToneKey(const ToneDefinition& t) {
  return Format("tone {0} {1} {2} {3} {4} {5}", ToText(t.shape), t.frequency, t.endFrequency, t.duration, t.decay,
                t.volume);
}

// ALSA writes its own errors straight to stderr: on a machine without a sound card SDL's probe drew
// eight "ALSA lib ..." lines before our one line below said the game plays silent. While we probe,
// its error handler is ours and says nothing; afterwards ALSA's own is back. The library is the one
// SDL is linked with, looked up without loading anything (absent, there is nothing to quiet).
class QuietAlsaErrors {
 public:
  QuietAlsaErrors() {
    library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (library_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_) setHandler_(&Ignore);
  }
  ~QuietAlsaErrors() {
    if (setHandler_) setHandler_(nullptr);  // null puts ALSA's default handler back
    if (library_) dlclose(library_);
  }
  QuietAlsaErrors(const QuietAlsaErrors&) = delete;
  QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
  using SetHandler = int (*)(Handler);
  static void Ignore(const char*, int, const char*, int, const char*, ...) {}

  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
};

}  // namespace

SdlAudioOutput::SdlAudioOutput() : mixer_(SampleRate) {}

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  VELMORA_LIBRARY_ALLOCATIONS;
  const QuietAlsaErrors quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::WarningFormat("No sound: SDL audio could not start ({0}); the game plays on silent.", SDL_GetError());
    return nullptr;
  }
  std::shared_ptr<SdlAudioOutput> self(new SdlAudioOutput());
  SDL_AudioSpec want{};
  want.freq = SampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = VoiceMixer::Channels;
  want.samples = 1024;  // about 21 ms a block
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = self.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts our format to whatever the device takes.
  self->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (self->device_ == 0) {
    Log::WarningFormat("No sound: no audio device could be opened ({0}); the game plays on silent.", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(self->device_, 0);
  Log::InfoFormat("Sound on '{0}' at {1} Hz", SDL_GetCurrentAudioDriver(), SampleRate);
  return self;
}

SdlAudioOutput::~SdlAudioOutput() {
  VELMORA_LIBRARY_ALLOCATIONS;
  // Closing waits for a running callback, so the mixer outlives every use from the audio thread.
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
  // The audio thread: only the mixer, never the scene or the log.
  auto* output = static_cast<SdlAudioOutput*>(self);
  output->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * VoiceMixer::Channels));
}

AudioOutput::VoiceId SdlAudioOutput::StartVoice(const AudioClipDefinition& clip, float volume, float pitch, bool loop) {
  auto samples = SamplesFor(clip);
  return samples ? mixer_.Add(std::move(samples), volume, pitch, loop) : NoVoice;
}

void SdlAudioOutput::SetVoiceVolume(VoiceId voice, float volume) { mixer_.SetVolume(voice, volume); }
void SdlAudioOutput::SetVoiceLoop(VoiceId voice, bool loop) { mixer_.SetLoop(voice, loop); }
void SdlAudioOutput::SetVoicePaused(VoiceId voice, bool paused) { mixer_.SetPaused(voice, paused); }
void SdlAudioOutput::StopVoice(VoiceId voice) { mixer_.Stop(voice); }

VoiceMixer::Samples SdlAudioOutput::SamplesFor(const AudioClipDefinition& clip) {
  // A sound file wins over a tone; a broken file leaves the clip silent rather than falling back,
  // so the fault is heard (and logged) and not covered up.
  const std::string key = !clip.file.empty() ? "file " + clip.file : clip.tone ? ToneKey(*clip.tone) : std::string();
  if (key.empty()) return nullptr;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  VoiceMixer::Samples samples;
  if (!clip.file.empty()) {
    const auto path = Resources::Resolve(clip.file, ".wav");
    std::string error = "no such file under the asset folders";
    std::optional<std::vector<float>> frames;
    if (path) frames = SoundFile::LoadWav(path->string(), SampleRate, error);
    if (frames)
      samples = std::make_shared<const std::vector<float>>(std::move(*frames));
    else
      Log::ErrorFormat("Sound file '{0}' of clip '{1}' could not be read: {2}; the clip is silent.", clip.file, clip.name,
                       error);
  } else {
    const std::vector<float> mono = ToneSynth::Render(*clip.tone, SampleRate);
    std::vector<float> stereo(mono.size() * VoiceMixer::Channels);
    for (std::size_t i = 0; i < mono.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    if (!stereo.empty()) samples = std::make_shared<const std::vector<float>>(std::move(stereo));
  }
  cache_[key] = samples;
  return samples;
}

}  // namespace Host

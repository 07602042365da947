// Reads a WAV file into stereo float frames.
#include "host/window/SoundFile.h"

#include <SDL.h>

#include "host/window/LibraryAllocations.h"

namespace Host {

std::optional<std::vector<float>> SoundFile::LoadWav(const std::string& path, int sampleRate, std::string& error) {
  VELMORA_LIBRARY_ALLOCATIONS;
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  // SDL allocates the sample buffer, so every exit after this point has to free it with
  // SDL_FreeWAV.
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, sampleRate);
  if (!stream) {
    error = SDL_GetError();
    SDL_FreeWAV(data);
    return std::nullopt;
  }
  std::optional<std::vector<float>> frames;
  // The stream may hold back input while resampling; the flush pushes out that tail, which would
  // otherwise be missing from the available byte count.
  if (SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
    std::vector<float> out(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(float)));
    if (got >= 0) {
      // Bytes become floats, rounded down to whole left and right pairs: 28 bytes are 7 floats, of
      // which 6 stay. An empty result counts as a failure.
      out.resize(static_cast<std::size_t>(got) / sizeof(float) / 2 * 2);
      if (out.empty())
        error = "the file holds no samples";
      else
        frames = std::move(out);
    } else {
      error = SDL_GetError();
    }
  } else {
    error = SDL_GetError();
  }
  SDL_FreeAudioStream(stream);
  SDL_FreeWAV(data);
  return frames;
}

}  // namespace Host

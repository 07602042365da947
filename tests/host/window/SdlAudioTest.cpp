// Sound through SDL audio: WAV files read to the device format, and the window's output heard on
// SDL's disk driver, which writes the mixed samples to a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/audio/AudioCatalogue.h"
#include "host/audio/AudioOutput.h"
#include "host/audio/SoundGroups.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "host/window/SdlAudioOutput.h"
#include "host/window/SoundFile.h"
#include "host/window/Window.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

// A PCM WAV file: `channels` interleaved, 8-bit unsigned or 16-bit signed samples.
std::string Wav(int rate, int channels, int bits, const std::vector<int>& samples) {
  std::string data;
  for (int s : samples) {
    // An 8-bit sample is one unsigned byte with silence at 128. A 16-bit one goes low byte first:
    // 16384 is 0x4000 and becomes the bytes 00 40.
    if (bits == 8)
      data.push_back(static_cast<char>(s));
    else
      data.append({static_cast<char>(s & 0xff), static_cast<char>((s >> 8) & 0xff)});
  }
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // The bytes of one frame, a sample for each channel: 2 channels of 16 bits make 4.
  const int block = channels * bits / 8;
  // The 36 counts what follows the RIFF size field besides the samples: "WAVE" 4, the format chunk
  // 8 + 16 and the data chunk's head 8. The u16(1) marks plain PCM.
  return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(channels) +
         u32(rate) + u32(rate * block) + u16(block) + u16(bits) + "data" + u32(static_cast<std::uint32_t>(data.size())) +
         data;
}

TEST(SoundFile, WavFilesBecomeStereoFloatsAtTheDeviceRate) {
  Testing::TempFolder folder;
  struct Case {
    const char* name;
    int rate, channels, bits;
    std::vector<int> samples;
    std::size_t frames;  // at 48000 Hz
    float level;         // of a middle frame, both channels
  };
  // 240 frames at 24000 Hz last 10 ms, which is 480 frames at 48000 Hz, and 16384 / 32768 = 0.5.
  // In the second case 200 samples are 100 stereo frames, and (64 - 128) / 128 = -0.5.
  const Case cases[] = {
      {"16-bit mono at 24000 Hz", 24000, 1, 16, std::vector<int>(240, 16384), 480, 0.5f},
      {"8-bit stereo at 48000 Hz", 48000, 2, 8, std::vector<int>(2 * 100, 64), 100, -0.5f},
  };
  for (const auto& c : cases) {
    const std::string path = folder / (std::string(c.name) + ".wav");
    Testing::TempFolder::WriteFile(path, Wav(c.rate, c.channels, c.bits, c.samples));
    std::string error;
    const auto frames = Host::SoundFile::LoadWav(path, Host::SdlAudioOutput::SampleRate, error);
    ASSERT_TRUE(frames) << c.name << ": " << error;
    // The result interleaves left and right, so its frames are half its floats. The 2% leaves a
    // resampler room at the ends: about 10 frames of 480.
    EXPECT_NEAR(static_cast<double>(frames->size() / 2), static_cast<double>(c.frames), c.frames * 0.02) << c.name;
    // Dividing before multiplying keeps the index even, so it is a left sample: 960 floats give
    // 480.
    const std::size_t middle = frames->size() / 4 * 2;
    EXPECT_NEAR((*frames)[middle], c.level, 0.01f) << c.name;
    EXPECT_NEAR((*frames)[middle + 1], c.level, 0.01f) << c.name;
  }
  // The header takes 44 bytes and its format fields run from byte 20 to 36, so a cut at 30 ends in
  // the middle of them.
  for (const auto& [name, text] : {std::pair{"garbage.wav", std::string("not a sound at all")},
                                   std::pair{"cut.wav", Wav(24000, 1, 16, std::vector<int>(100, 1)).substr(0, 30)}}) {
    Testing::TempFolder::WriteFile(folder / name, text);
    std::string error;
    EXPECT_FALSE(Host::SoundFile::LoadWav(folder / name, 48000, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  std::string error;
  EXPECT_FALSE(Host::SoundFile::LoadWav(folder / "nowhere.wav", 48000, error));
}

// Sends the window's sound to a file in a temporary folder and reads it back. The constructor sets
// SDL's variables before a test opens the window, because SDL reads them when its audio and video
// start.
class SdlAudio : public Testing::WorldFixture {
 protected:
  SdlAudio() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", written.c_str(), 1);
    // The catalogue's sound files live in a root of their own, written by the test.
    Host::Resources::AddRoot(folder.path());
    Testing::TempFolder::WriteFile(folder / "Audio/Sounds/Chirp.wav", Wav(48000, 1, 16, std::vector<int>(4800, 8000)));
    Testing::TempFolder::WriteFile(folder / "Audio/Sounds/Broken.wav", "RIFF, but nothing after it");
    // An ASSERT returns from its function and cannot be used in a constructor, hence EXPECT.
    EXPECT_TRUE(Host::AudioCatalogue::Load("Audio/SoundingCatalogue"));
  }
  ~SdlAudio() override {
    // The world goes while the window is still open. Close also runs here for a test that skipped
    // or failed early, and after one that has closed already. The folder is a member, so it
    // outlives both steps.
    world.reset();
    Host::Window::Close();
  }
  // The loudest sample the disk driver has written since the last call (the file grows in real time,
  // so only the new part is read).
  float NewlyWrittenPeak() {
    // The file is opened afresh and read on from the last whole sample. A sample half written at
    // the end fails the read without moving the position, so the next call takes it whole. With
    // nothing new the peak is 0.
    std::ifstream in(written, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(read));
    float peak = 0, sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
      peak = std::max(peak, std::fabs(sample));
      read += sizeof sample;
    }
    return peak;
  }

  Testing::TempFolder folder;
  // Built from folder, so it must stay declared after it.
  std::string written = folder / "written.raw";
  std::size_t read = 0;
};

TEST_F(SdlAudio, ToneIsWrittenByTheDiskDriverAndBrokenFilesStaySilent) {
  Host::WindowOptions options;
  options.width = 64;
  options.height = 48;
  options.offscreen = true;
  ASSERT_TRUE(Host::Window::Open(options));
  if (!Host::Window::audioOutput()) GTEST_SKIP() << "SDL's disk audio driver could not open a device here";
  auto hum = Host::SoundGroups::Play("Hum", 1, true);
  Host::SoundGroups::Play("Chirp");
  // Each silent clip is played twice, so that a report made on every play would be counted as two
  // below.
  for (int i = 0; i < 2; ++i) {
    Host::SoundGroups::Play("Broken");
    Host::SoundGroups::Play("Missing");
  }
  EXPECT_EQ(Host::Window::audioOutput()->mixer().VoiceCount(), 2u) << "the tone and the chirp sound, the rest do not";
  std::size_t broken = 0, missing = 0;
  for (const auto& line : Host::Log::Captured()) {
    // rfind from position 0 asks whether the line starts with this text. The reason after the
    // colon is left open, and a match adds 1.
    broken += line.text.rfind("Sound file 'Audio/Sounds/Broken' of clip 'broken-1' could not be read: ", 0) == 0;
    missing += line.text ==
               "Sound file 'Audio/Sounds/Nowhere' of clip 'missing-1' could not be read: no such file under the asset "
               "folders; the clip is silent.";
  }
  EXPECT_EQ(broken, 1u) << "a broken file is reported once";
  EXPECT_EQ(missing, 1u);
  // The driver's thread writes a block about every 21 ms; allow it up to 10 s (a loaded CI machine) to write the tone.
  float peak = 0;
  // At most 500 waits of 20 ms, ending as soon as the tone is loud enough.
  for (int wait = 0; wait < 500 && peak < 0.1f; ++wait) {
    Host::Window::RunFrame(*world, 1 / 60.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    peak = std::max(peak, NewlyWrittenPeak());
  }
  EXPECT_GT(peak, 0.1f) << "the tone was heard";
  EXPECT_LE(peak, 1.0f);
  // The handle is checked before it is used, and the tone is stopped while the output still
  // exists.
  ASSERT_TRUE(hum);
  hum->Stop();
  Host::Window::Close();
  EXPECT_EQ(Host::Window::audioOutput(), nullptr);
  EXPECT_EQ(Host::AudioOutput::Installed(), nullptr);
}

}  // namespace

// Screenshot tests' window: while one lives, SDL opens offscreen with silent audio, and the window is
// closed when it goes. Shoot opens a muted offscreen window, runs the world's frames in it and loads
// the frame saved after `shotFrame` frames; the window stays open for the test's own checks.
// To look at the frame: VELMORA_KEEP_SCREENSHOT=/some/file.png.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "host/loop/World.h"
#include "host/window/PngImage.h"
#include "host/window/Window.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace Testing {

class OffscreenScreenshot {
 public:
  OffscreenScreenshot() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  ~OffscreenScreenshot() { Host::Window::Close(); }
  OffscreenScreenshot(const OffscreenScreenshot&) = delete;
  OffscreenScreenshot& operator=(const OffscreenScreenshot&) = delete;

  // Runs `runFrames` frames (fewer if the window closes); empty when the window cannot open or no
  // frame was saved.
  std::optional<Host::PngImage> Shoot(Host::World& world, int shotFrame, int runFrames, int width = 1280, int height = 720) {
    Host::WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    options.mute = true;
    options.screenshotPath = folder_ / "shot.png";
    options.screenshotFrames = shotFrame;
    if (!Host::Window::Open(options)) return std::nullopt;
    for (int i = 0; i < runFrames && Host::Window::RunFrame(world, FrameStep); ++i) {
    }
    auto image = Host::PngImage::Load(options.screenshotPath);
    if (const char* keep = std::getenv("VELMORA_KEEP_SCREENSHOT"); keep && image)
      std::filesystem::copy_file(options.screenshotPath, keep, std::filesystem::copy_options::overwrite_existing);
    return image;
  }

 private:
  TempFolder folder_;
};

}  // namespace Testing

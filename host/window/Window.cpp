#include "host/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "host/audio/AudioOutput.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/loop/World.h"
#include "host/window/LibraryAllocations.h"
#include "host/window/NullRenderer.h"
#include "host/window/SdlAudioOutput.h"
#include "host/window/SceneDrawList.h"
#include "host/window/SdlRenderer.h"
#include "host/window/SdlTouchSource.h"

namespace Host {

namespace {

struct WindowState {
  WindowOptions options;
  std::unique_ptr<SdlRenderer> sdl;
  NullRenderer null;
  std::shared_ptr<SdlTouchSource> touches;
  std::shared_ptr<SdlAudioOutput> audio;
  SceneDrawList drawList;  // refilled every frame; the renderer draws it again for a screenshot
  int frames = 0;
  bool screenshotDone = false;
};

WindowState& State() {
  static WindowState state;
  return state;
}

}  // namespace

bool Window::Open(const WindowOptions& options) {
  WindowState& s = State();
  if (s.sdl) Close();
  s.options = options;
  s.frames = 0;
  s.screenshotDone = false;
  s.sdl = SdlRenderer::Open(options);
  if (!s.sdl) return false;
  Screen::SetSize(s.sdl->width(), s.sdl->height());
  s.touches = std::make_shared<SdlTouchSource>();
  Input::SetSource(s.touches);
  if (!options.mute) {
    s.audio = SdlAudioOutput::Open();
    if (s.audio) AudioOutput::Install(s.audio);
  }
  Log::InfoFormat("Window open: {0}x{1}{2}", s.sdl->width(), s.sdl->height(), options.offscreen ? " (offscreen)" : "");
  return true;
}

bool Window::IsOpen() { return State().sdl != nullptr; }

void Window::Close() {
  WindowState& s = State();
  if (s.touches && Input::source() == s.touches) Input::SetSource(nullptr);
  s.touches.reset();
  if (s.audio && AudioOutput::Installed() == s.audio.get()) AudioOutput::Install(nullptr);
  s.audio.reset();
  s.sdl.reset();
}

FrameRenderer& Window::renderer() {
  WindowState& s = State();
  return s.sdl ? static_cast<FrameRenderer&>(*s.sdl) : s.null;
}

std::shared_ptr<SdlTouchSource> Window::touchSource() { return State().touches; }
std::shared_ptr<SdlAudioOutput> Window::audioOutput() { return State().audio; }
int Window::framesRun() { return State().frames; }

void Window::Zoom(float steps) {
  Camera* camera = Camera::main();
  if (!camera || steps == 0) return;
  camera->orthographicSize = std::clamp(camera->orthographicSize * std::pow(0.9f, steps), 1.f, 50.f);
}

bool Window::SaveScreenshot(const std::string& path) { return renderer().SaveScreenshot(path); }

bool Window::RunFrame(World& world, float dt) {
  WindowState& s = State();
  bool keepGoing = true;
  if (s.sdl) {
    VELMORA_LIBRARY_ALLOCATIONS;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) keepGoing = false;
      s.touches->HandleEvent(&event, s.sdl->width(), s.sdl->height());
    }
    if (s.sdl->UpdateSize()) Screen::SetSize(s.sdl->width(), s.sdl->height());
    Zoom(s.touches->TakeWheel());
  }
  world.Step(dt);
  ++s.frames;
  if (s.sdl) {
    s.sdl->Present(s.drawList.Build(world, s.sdl->width(), s.sdl->height()));
    if (!s.options.screenshotPath.empty() && !s.screenshotDone && s.frames >= s.options.screenshotFrames) {
      s.screenshotDone = true;
      SaveScreenshot(s.options.screenshotPath);
      keepGoing = false;
    }
  }
  return keepGoing && !world.IsQuitting();
}

}  // namespace Host

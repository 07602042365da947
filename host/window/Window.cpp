/*
 * Runs the game's single window out of one shared state. Open creates the SDL renderer and then
 * hooks touch input, clipboard and sound into the host's global slots; Close unhooks them before
 * the renderer goes. In between, each RunFrame drains the events, takes a new size, zooms, steps
 * the world, then draws it and saves a screenshot when one is due. Whether the renderer pointer is
 * set decides if the window counts as open, and while it is null the world is still stepped.
 */
#include "host/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "host/audio/AudioOutput.h"
#include "host/camera/Camera.h"
#include "host/cameracontrol/CameraPanAndZoom.h"
#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/storage/Clipboard.h"
#include "host/ui/FontMetrics.h"
#include "host/window/LibraryAllocations.h"
#include "host/window/NullRenderer.h"
#include "host/window/SdlAudioOutput.h"
#include "host/window/SceneDrawList.h"
#include "host/window/SdlRenderer.h"
#include "host/window/SdlTouchSource.h"
#include "host/window/TrueTypeMetrics.h"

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
  // Done means the save was tried, screenshotSaved that it worked.
  bool screenshotDone = false;
  bool screenshotSaved = false;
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
  s.screenshotSaved = false;
  s.sdl = SdlRenderer::Open(options);
  // On failure nothing of this window has been installed yet, so there is nothing to undo.
  if (!s.sdl) return false;
  Screen::SetSize(s.sdl->width(), s.sdl->height());
  // Texts are laid out with the measures of the font the window draws them in.
  if (!FontMetrics::IsInstalled()) TrueTypeMetrics::Install();
  s.touches = std::make_shared<SdlTouchSource>();
  Input::SetSource(s.touches);
  // The developer tools' copies reach the desktop's clipboard while the window is open.
  Clipboard::Install([](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                     [] {
                       // SDL hands over ownership of the buffer, so the text is copied and the
                       // buffer released with SDL_free.
                       char* text = SDL_GetClipboardText();
                       std::string copy = text ? text : "";
                       SDL_free(text);
                       return copy;
                     });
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
  // Input and sound are cleared only while they are still this window's own, so a source installed
  // later by other code stays.
  if (s.touches && Input::source() == s.touches) Input::SetSource(nullptr);
  s.touches.reset();
  // Tests the renderer, so it has to come before sdl.reset().
  if (s.sdl) Clipboard::Install(nullptr, nullptr);
  if (s.audio && AudioOutput::Installed() == s.audio.get()) AudioOutput::Install(nullptr);
  s.audio.reset();
  s.sdl.reset();
}

// The reference must not be held across Close, which destroys the SDL renderer.
FrameRenderer& Window::renderer() {
  WindowState& s = State();
  return s.sdl ? static_cast<FrameRenderer&>(*s.sdl) : s.null;
}

std::shared_ptr<SdlTouchSource> Window::touchSource() { return State().touches; }
std::shared_ptr<SdlAudioOutput> Window::audioOutput() { return State().audio; }
int Window::framesRun() { return State().frames; }

void Window::Zoom(float steps, Vector2 pointer) {
  Camera* camera = Camera::main();
  if (!camera || steps == 0 || camera->orthographicSize <= 0) return;
  CameraPanAndZoom* limits = camera->gameObject()->GetComponent<CameraPanAndZoom>();
  if (limits && !limits->allowZoom) return;
  // The upper limit is raised to at least the lower one, as std::clamp is undefined when they
  // cross.
  const float lo = limits ? limits->minSize : 1.f, hi = limits ? std::max(limits->minSize, limits->maxSize) : 20.f;
  const float before = camera->orthographicSize;
  // Each positive step shrinks the view by a tenth: size 10 becomes 9 after one step and 8.1 after
  // two.
  const float after = std::clamp(before * std::pow(0.9f, steps), lo, hi);
  if (after == before) return;
  // The point under the pointer stays put: the camera moves towards it by the share the view shrank.
  Transform& t = camera->gameObject()->transform();
  // Has to be read before orthographicSize changes, so that it is the point the player sees under
  // the pointer now.
  const Vector3 anchor = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  const Vector3 position = t.position();
  const float keep = after / before;
  camera->orthographicSize = after;
  // With the anchor at x 5, the camera at 0 and keep 0.9, the camera moves to 0.5: its distance to
  // the anchor shrinks from 5 to 4.5, as the view did.
  t.SetPosition({anchor.x + (position.x - anchor.x) * keep, anchor.y + (position.y - anchor.y) * keep, position.z});
  // The pan part pans towards its target; it must not pull the camera back to where it was.
  if (limits) limits->CenterOnCamera(*camera, 1);
}

void Window::PostMouse(MouseEvent kind, Vector2 position) {
  WindowState& s = State();
  if (!s.sdl) return;
  // SDL's window coordinates: whole pixels from the top-left corner.
  const int x = static_cast<int>(std::lround(position.x));
  // Flips the origin from bottom to top: in a window 800 high, 200 becomes 600.
  const int y = s.sdl->height() - static_cast<int>(std::lround(position.y));
  SDL_Event event{};
  if (kind == MouseEvent::Move) {
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = s.sdl->WindowId();
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.type = kind == MouseEvent::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = s.sdl->WindowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = kind == MouseEvent::Press ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  if (SDL_PushEvent(&event) < 0) Log::WarningFormat("The mouse event could not be queued: {0}", SDL_GetError());
}

void Window::Resize(int width, int height) {
  if (WindowState& s = State(); s.sdl) s.sdl->RequestSize(width, height);
}

bool Window::SaveScreenshot(const std::string& path) { return renderer().SaveScreenshot(path); }
bool Window::ScreenshotSaved() { return State().screenshotSaved; }

bool Window::RunFrame(World& world, float dt) {
  WindowState& s = State();
  bool keepGoing = true;
  if (s.sdl) {
    VELMORA_LIBRARY_ALLOCATIONS;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      // A quit does not cut the loop short: the remaining events are handled and this frame is
      // still stepped and drawn. touches needs no check, as Open sets it along with sdl and Close
      // drops both.
      if (event.type == SDL_QUIT) keepGoing = false;
      s.touches->HandleEvent(&event, s.sdl->width(), s.sdl->height());
    }
    if (s.sdl->UpdateSize()) Screen::SetSize(s.sdl->width(), s.sdl->height());
    Zoom(s.touches->TakeWheel(), s.touches->PointerPosition());
  }
  world.Step(dt);
  ++s.frames;
  if (s.sdl) {
    s.sdl->Present(s.drawList.Build(world, s.sdl->width(), s.sdl->height()));
    if (!s.options.screenshotPath.empty() && !s.screenshotDone && s.frames >= s.options.screenshotFrames) {
      // Marked before saving, so a failed save is not tried again; the run ends either way.
      s.screenshotDone = true;
      s.screenshotSaved = SaveScreenshot(s.options.screenshotPath);
      keepGoing = false;
    }
  }
  return keepGoing && !world.IsQuitting();
}

}  // namespace Host

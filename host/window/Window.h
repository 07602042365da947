// The game window: opens an SDL window (or an offscreen one without a display), feeds its mouse,
// fingers, wheel, Escape and F1 keys to the game, and draws every frame of the world into it. While it
// is open the clipboard is the desktop's, and its SDL audio output is installed, so the audio
// stand-in is heard (not with `mute`, and not when there is no audio device: a warning, and the game
// plays on silent).
//
//   Host::WindowOptions options;                 // filled in by the game's command line
//   if (!Host::Window::Open(options)) ...        // logged; the run can go on headless
//   while (Host::Window::RunFrame(world, 1 / 60.f)) {}
//   Host::Window::Close();
//
// The wheel zooms the main camera about the pointer: the world point under the pointer stays there,
// each step 10 % in or out, the half-height kept within the limits of the camera's pan-and-zoom part
// (1 to 20 without one); a camera whose pan-and-zoom part forbids zooming is left alone.
// Closed, RunFrame only steps the world, and nothing is drawn (the null renderer).
#pragma once

#include <memory>
#include <string>

#include "host/math/Vector.h"
#include "host/window/FrameRenderer.h"
#include "host/window/WindowOptions.h"

namespace Host {

class World;
class SdlTouchSource;
class SdlAudioOutput;

class Window {
 public:
  static bool Open(const WindowOptions& options);
  static bool IsOpen();
  static void Close();
  // One frame: window events, the world's Step(dt), drawing, and the screenshot when it is due.
  // False once the run should end: the window was closed, the world quits, or the screenshot the
  // options asked for has been written.
  static bool RunFrame(World& world, float dt);
  // Saves the frame drawn last; false (logged) without a window.
  static bool SaveScreenshot(const std::string& path);
  // The screenshot the options asked for has been written (false while it is due, or when saving it
  // failed: a run asked for a picture must not report success without one).
  static bool ScreenshotSaved();
  static FrameRenderer& renderer();
  static std::shared_ptr<SdlTouchSource> touchSource();
  // The installed sound output; null while closed, muted or without an audio device.
  static std::shared_ptr<SdlAudioOutput> audioOutput();
  static int framesRun();
  // Applies wheel steps to the main camera about a screen point (pixels, origin bottom-left).
  static void Zoom(float steps, Vector2 pointer);

  // The mouse as the desktop would move it: each call queues an SDL event for this window (screen
  // pixels, origin bottom-left), which the next RunFrame takes through the same path as a person's
  // mouse. For playthroughs; nothing while closed.
  enum class MouseEvent { Press, Move, Release };
  static void PostMouse(MouseEvent kind, Vector2 position);
  // Resizes the window as dragging its edge would; the next RunFrame takes the new size.
  static void Resize(int width, int height);
};

}  // namespace Host

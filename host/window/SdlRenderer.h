// Draws frames into an SDL window (a real one, or an offscreen one without a display) with SDL's
// renderer: triangles with vertex colours, text through SDL_ttf in DejaVu Sans.
#pragma once

#include <memory>
#include <string>

#include "host/math/Rect.h"
#include "host/math/Vector.h"
#include "host/window/FrameRenderer.h"
#include "host/window/WindowOptions.h"

namespace Host {

class SdlRenderer : public FrameRenderer {
 public:
  ~SdlRenderer() override;
  // Opens the window; null (logged) when SDL cannot.
  static std::unique_ptr<SdlRenderer> Open(const WindowOptions& options);

  // Keeps a reference to the commands for SaveScreenshot: the caller keeps them until the next Present.
  void Present(const DrawList& commands) override;
  bool SaveScreenshot(const std::string& path) override;
  int width() const;
  int height() const;
  // The window's size may change (resizing); true when it did since the last call.
  bool UpdateSize();
  // SDL's id of the window, for events posted to it.
  unsigned WindowId() const;
  // Asks SDL for a new window size, as a person dragging its edge does; UpdateSize then sees it.
  void RequestSize(int width, int height);
  // Width and height of a text as the real font draws it.
  bool MeasureText(const std::string& text, int fontSize, int& w, int& h);

  // Where a text's texture of w x h pixels goes on a screen `screenHeight` pixels high: SDL's
  // rectangle (top left, y down), always on whole pixels. `position` and the anchors as in DrawCommand.
  static Rect TextDestination(Vector2 position, float anchorX, float anchorY, int w, int h, float screenHeight);

  // The folder of the DejaVu fonts (Debian's fonts-dejavu-core), overridable by VELMORA_FONT_DIR.
  static std::string FontFolder();

 private:
  SdlRenderer();
  void Draw(const DrawList& commands);
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Host

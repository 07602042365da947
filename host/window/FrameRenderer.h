// Where a frame's draw commands go: the SDL window, or nowhere in headless runs.
#pragma once

#include <string>

#include "host/window/DrawCommand.h"

namespace Host {

class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  // A renderer may keep a reference to the commands until the next Present (to draw them again for a
  // screenshot), so they must stay as they are until then.
  virtual void Present(const DrawList& commands) = 0;
  // Writes the last presented frame as a PNG; false (logged) when there is none or the write fails.
  virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace Host

// The headless renderer: keeps the last frame's commands for tests and draws nothing.
#pragma once

#include "host/core/Log.h"
#include "host/window/FrameRenderer.h"

namespace Host {

class NullRenderer : public FrameRenderer {
 public:
  void Present(const DrawList& commands) override { last_ = commands; }
  bool SaveScreenshot(const std::string& path) override {
    Log::WarningFormat("No screenshot without a window: {0}", path);
    return false;
  }
  const DrawList& LastFrame() const { return last_; }

 private:
  DrawList last_;
};

}  // namespace Host

// What the console list offers its writers.
#pragma once

#include <memory>
#include <vector>

#include "ui/console/IConsoleData.h"

namespace Velmora::UI::Console {

class IConsole {
 public:
  virtual ~IConsole() = default;
  virtual void AddLine(std::shared_ptr<IConsoleData> data) = 0;
  // With animate one line every 0.2 s (the first at once); without, all at once.
  virtual void AddLines(std::vector<std::shared_ptr<IConsoleData>> dataList, bool animate) = 0;
  virtual void ClearConsole() = 0;
  virtual void HideConsole() = 0;
  virtual bool IsOpen() const = 0;
  virtual void ShowConsole() = 0;
};

// Marker of the developer status menu being open; carries nothing.
class IsStatusMenuOpen {};

}  // namespace Velmora::UI::Console

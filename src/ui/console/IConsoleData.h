// One line of the on-screen console: its text and style (none = the default style).
#pragma once

#include <memory>
#include <string>

#include "ui/lists/FontData.h"

namespace Velmora::UI::Console {

class IConsoleData {
 public:
  virtual ~IConsoleData() = default;
  virtual const std::string& content() const = 0;
  virtual void SetContent(std::string content) = 0;
  virtual const std::shared_ptr<FontData>& fontData() const = 0;
  virtual void SetFontData(std::shared_ptr<FontData> fontData) = 0;
  virtual float cellHeight() const = 0;
};

}  // namespace Velmora::UI::Console

// A text style for list cells: font, size, style and colour. No font leaves a label's font as it is.
#pragma once

#include <optional>
#include <string>

#include "host/math/Color.h"
#include "host/ui/Text.h"

namespace Velmora::UI {

class FontData {
 public:
  static constexpr int DefaultSize = 14;

  const std::optional<std::string>& font() const { return font_; }
  void SetFont(std::optional<std::string> font) { font_ = std::move(font); }
  int size() const { return size_; }
  void SetSize(int size) { size_ = size; }
  Host::FontStyle style() const { return style_; }
  void SetStyle(Host::FontStyle style) { style_ = style; }
  Host::Color color() const { return color_; }
  void SetColor(Host::Color color) { color_ = color; }

 private:
  std::optional<std::string> font_;
  int size_ = DefaultSize;
  Host::FontStyle style_ = Host::FontStyle::Normal;
  Host::Color color_ = Host::Color::white();
};

}  // namespace Velmora::UI

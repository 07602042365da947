// A PNG read back into memory, for checking screenshots: size and the colour of a pixel.
//
// Pixel coordinates as in screen space: x from the left, y from the bottom, in pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/math/Color.h"

namespace Host {

class PngImage {
 public:
  // Nothing (logged) when the file is missing or not an image.
  static std::optional<PngImage> Load(const std::string& path);
  int width() const { return width_; }
  int height() const { return height_; }
  // Clear for a point outside the image.
  Color Pixel(int x, int y) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> rgba_;  // rows from the top
};

}  // namespace Host

// A texture held in memory: size, pixel format, mip levels, colour space and the level-0 pixels
// (row by row from the bottom). Apply marks the pixels as uploaded for drawing.
#pragma once

#include <string>
#include <vector>

#include "host/math/Color.h"

namespace Host {

enum class TextureFormat { RGBA32, RGB24, Alpha8 };

class Texture2D {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true, bool linear = false);

  std::string name;

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int mipmapCount() const { return mipmapCount_; }
  bool linear() const { return linear_; }
  int ApplyCount() const { return applies_; }

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // A block of level 0, clipped to the texture; row by row from the bottom.
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  std::vector<Color> GetPixels() const { return pixels_; }
  void SetPixels(const std::vector<Color>& pixels);
  void Apply() { ++applies_; }

 private:
  int width_, height_;
  TextureFormat format_;
  int mipmapCount_;
  bool linear_;
  int applies_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace Host

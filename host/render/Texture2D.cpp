/*
 * Keeps the level-0 pixels in one array, row after row, sized once in the constructor.
 * Single-pixel access checks bounds, block reads go through it, and whole-array writes must match
 * the array's size.
 */
#include "host/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "host/core/Log.h"

namespace Host {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : width_(std::max(0, width)), height_(std::max(0, height)), format_(format), linear_(linear) {
  mipmapCount_ = 1;
  // Only the number of levels is worked out; no pixels are kept for them. The larger side is
  // halved down to 1, so 256 x 64 gives 9.
  if (mipChain)
    for (int size = std::max(width_, height_); size > 1; size /= 2) ++mipmapCount_;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear());
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

// Cells outside the texture come back clear instead of being dropped, so the result holds
// blockWidth * blockHeight entries.
std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  std::vector<Color> out;
  if (blockWidth <= 0 || blockHeight <= 0) return out;
  out.reserve(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
  for (int row = y; row < y + blockHeight; ++row)
    for (int col = x; col < x + blockWidth; ++col) out.push_back(GetPixel(col, row));
  return out;
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
  // A wrong count leaves the old pixels untouched.
  if (pixels.size() != pixels_.size()) {
    Log::ErrorFormat("Texture {0}: {1} pixels given for a {2} x {3} texture.", name, pixels.size(), width_, height_);
    return;
  }
  pixels_ = pixels;
}

}  // namespace Host

/*
 * Reads an image file through SDL into tightly packed four-byte pixels, then answers colour
 * lookups from that copy. Load keeps SDL's top-down rows, and Pixel converts its bottom-up y to
 * match.
 */
#include "host/window/PngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "host/core/Log.h"
#include "host/window/LibraryAllocations.h"

namespace Host {

std::optional<PngImage> PngImage::Load(const std::string& path) {
  VELMORA_LIBRARY_ALLOCATIONS;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::ErrorFormat("Cannot read the image {0}: {1}", path, IMG_GetError());
    return std::nullopt;
  }
  // On a little-endian machine this format lies in memory as the bytes R, G, B, A, the order Pixel
  // reads.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  PngImage image;
  image.width_ = rgba->w;
  image.height_ = rgba->h;
  image.rgba_.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  // Copied row by row because pitch, SDL's bytes per row, can exceed the width times 4.
  for (int row = 0; row < rgba->h; ++row)
    std::memcpy(image.rgba_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->w) * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return image;
}

Color PngImage::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  // In an image 4 wide and 3 high, point (2, 1) is in row 3 - 1 - 1 = 1, so its bytes start at (1
  // * 4 + 2) * 4 = 24.
  const std::size_t row = static_cast<std::size_t>(height_ - 1 - y);
  const std::uint8_t* p = rgba_.data() + (row * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

}  // namespace Host

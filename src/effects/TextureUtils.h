// Copies of a texture's first mip level, without mip levels and in linear colour space.
#pragma once

#include <memory>

#include "host/math/Rect.h"

namespace Host {
class Texture2D;
}

namespace Velmora {

class TextureUtils {
 public:
  static std::shared_ptr<Host::Texture2D> CopyTextureFirstMipLevel(const Host::Texture2D& source);
  // The block of the rectangle, its x, y, width and height each taken down to the next lower integer.
  static std::shared_ptr<Host::Texture2D> CopyTextureFirstMipLevel(const Host::Texture2D& source, const Host::Rect& rect);
};

}  // namespace Velmora

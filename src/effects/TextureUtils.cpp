/*
 * Builds a new texture of the source's format, fills it with the source's pixels and applies them;
 * the second overload copies a block.
 */
#include "effects/TextureUtils.h"

#include <cmath>
#include "host/render/Texture2D.h"

namespace Velmora {

std::shared_ptr<Host::Texture2D> TextureUtils::CopyTextureFirstMipLevel(const Host::Texture2D& source) {
  auto copy = std::make_shared<Host::Texture2D>(source.width(), source.height(), source.format(), false, true);
  copy->SetPixels(source.GetPixels());
  copy->Apply();
  return copy;
}

std::shared_ptr<Host::Texture2D> TextureUtils::CopyTextureFirstMipLevel(const Host::Texture2D& source,
                                                                        const Host::Rect& rect) {
  // Floor comes before the cast because a cast alone rounds towards zero: -0.5 would become 0, not
  // -1. The size is floored separately, so x 1.6 with width 2.6 covers columns 1 and 2.
  const int x = static_cast<int>(std::floor(rect.x));
  const int y = static_cast<int>(std::floor(rect.y));
  const int w = static_cast<int>(std::floor(rect.width));
  const int h = static_cast<int>(std::floor(rect.height));
  auto copy = std::make_shared<Host::Texture2D>(w, h, source.format(), false, true);
  copy->SetPixels(source.GetPixels(x, y, w, h));
  copy->Apply();
  return copy;
}

}  // namespace Velmora

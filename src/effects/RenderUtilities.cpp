// Immediate-mode quads and texture copies.
#include <cmath>

#include "effects/MaterialExtensions.h"
#include "effects/TextureUtils.h"
#include "host/render/ImmediateDraw.h"
#include "host/render/Material.h"
#include "host/render/Texture2D.h"

namespace Velmora {

// Fills a unit square from (0, 0) to (1, 1) at z -1, with the corners listed in order around its
// edge. The given alpha replaces the one in the colour, so a colour of alpha 0.5 drawn with alpha
// 1 is opaque.
void MaterialExtensions::DrawQuad(std::shared_ptr<const Host::Material> mat, Host::Color color, float alpha) {
  Host::ImmediateQuad quad;
  quad.material = std::move(mat);
  quad.pass = 0;
  quad.color = color.WithAlpha(alpha);
  quad.vertices = {Host::Vector3(0, 0, -1), Host::Vector3(0, 1, -1), Host::Vector3(1, 1, -1), Host::Vector3(1, 0, -1)};
  Host::ImmediateDraw::DrawQuad(std::move(quad));
}

std::shared_ptr<Host::Texture2D> TextureUtils::CopyTextureFirstMipLevel(const Host::Texture2D& source) {
  // Same size and format as the source, so the pixel array fits exactly; Apply has to follow
  // SetPixels to take in the new pixels.
  auto copy = std::make_shared<Host::Texture2D>(source.width(), source.height(), source.format(), false, true);
  copy->SetPixels(source.GetPixels());
  copy->Apply();
  return copy;
}

std::shared_ptr<Host::Texture2D> TextureUtils::CopyTextureFirstMipLevel(const Host::Texture2D& source,
                                                                        const Host::Rect& rect) {
  // Position and size are floored separately: x 2.7 with width 3.9 gives x 2 and w 3, so columns
  // 2, 3 and 4 are copied.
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

/*
 * Turns a path into a checked pair of collection and frame names, and writes such a pair onto an
 * Image. Load looks both names up, while Apply checks nothing.
 */
#include "host/ui/UISprite.h"

#include "host/core/Log.h"
#include "host/sprites/SpriteCollection.h"
#include "host/ui/Image.h"

namespace Host {

std::optional<UISprite> UISprite::Load(std::string_view path) {
  // Splits at the last slash: "Board/Stone/Top" gives collection "Board/Stone" and frame "Top",
  // while "/Top" and "Board/" are refused.
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) {
    Log::ErrorFormat("Sprite path '{0}' is not of the form Collection/Frame.", path);
    return std::nullopt;
  }
  UISprite sprite{std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
  const auto collection = SpriteCollection::Load(sprite.collection);
  if (!collection) return std::nullopt;  // the collection logged why
  if (collection->GetSpriteIdByName(sprite.frame) < 0) {
    Log::ErrorFormat("Sprite collection '{0}' has no frame '{1}'.", sprite.collection, sprite.frame);
    return std::nullopt;
  }
  return sprite;
}

void UISprite::Apply(Image& image, const std::optional<UISprite>& sprite) {
  // Both names change together, so no old frame is left beside a new collection.
  image.spriteCollection = sprite ? sprite->collection : std::string();
  image.sprite = sprite ? sprite->frame : std::string();
}

}  // namespace Host

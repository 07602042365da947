/*
 * Swaps the collection and frame name between two sprites through local copies.
 */
#include "effects/SpriteSwapExtensions.h"

#include <string>

#include "host/sprites/Sprite.h"

namespace Velmora {

void SpriteSwapExtensions::SwapSprites(Host::Sprite& thisSprite, Host::Sprite& otherSprite) {
  // Both values are saved first, because the next SetSprite overwrites them on thisSprite.
  const std::string frame = thisSprite.CurrentSpriteName();
  const auto collection = thisSprite.CollectionPtr();
  thisSprite.SetSprite(otherSprite.CollectionPtr(), otherSprite.CurrentSpriteName());
  otherSprite.SetSprite(collection, frame);
}

}  // namespace Velmora
